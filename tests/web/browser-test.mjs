// One browser test of the site in Debian's Chromium or Firefox ESR, headless:
//   node browser-test.mjs CASE BROWSER SITE DESKTOP_SCREENS
// CASE is performance, taps, about, exit, keys or display. Every screen that a case compares is
// compared pixel for pixel with the desktop build's screen of the same start second, made by the
// DESKTOP_SCREENS program. Every case fails on any error in the page's console. Exits 0 when the
// case passed, 1 when it failed, 77 when the browser is missing.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {serveSite, launch, openSite, waitForAnnouncements, grabView, readPpm, differences,
        kBrowsers} from './harness.mjs';

const [caseName, browserName, siteFolder, desktopScreens] = process.argv.slice(2);
const kSeed = 1766588400;
const kScreens = 14;
// The game-over text is drawn at 32 pixels, where the browser draws the glyphs' outlines
// antialiased and the desktop aliased with hinting: only its edges may differ.
const kGameOver = 13;
const kGameOverText = {left: 0, top: 70, right: 320, bottom: 110};
const kGameOverEdgePixels = 400;
// First words of what some screens say, as the live region hears them.
const kSays = {title: 'Zenkaro', rules: '如图所示', choice: '下面我们开始游戏', reveal: '为了增加难度',
               firstStep: '', removal: '可知您当前不在下面车厢'};

if (!fs.existsSync(kBrowsers[browserName].executablePath)) {
  console.log(`skipped: ${kBrowsers[browserName].executablePath} is not installed`);
  process.exit(77);
}

const failures = [];
function check(condition, message) {
  if (!condition) failures.push(message);
  return condition;
}

function desktopScreensFor(seed) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zenkaro-screens-'));
  execFileSync(desktopScreens, [String(seed), folder],
               {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}, stdio: 'inherit'});
  const screens = [];
  for (let s = 0; s < kScreens; ++s)
    screens.push(readPpm(path.join(folder, `screen-${String(s).padStart(2, '0')}.ppm`)));
  fs.rmSync(folder, {recursive: true});
  return screens;
}

// The view compared with the desktop's screen; on the game-over screen the text's edges may
// differ, and nothing else.
function compareScreen(got, want, screen) {
  const d = differences(got, want);
  if (screen !== kGameOver) {
    check(d.count === 0, `screen ${screen}: ${d.count} pixels differ from the desktop's: ${d.shown.join('; ')}`);
    return;
  }
  let outside = 0, inside = 0;
  for (let i = 0; i < got.pixels.length; ++i) {
    if (got.pixels[i] === want.pixels[i]) continue;
    const x = i % got.width, y = Math.floor(i / got.width);
    const inText = x >= kGameOverText.left && x < kGameOverText.right && y >= kGameOverText.top && y < kGameOverText.bottom;
    if (inText) ++inside; else ++outside;
  }
  check(outside === 0, `game over: ${outside} pixels differ outside the text`);
  check(inside <= kGameOverEdgePixels, `game over: ${inside} pixels of the text differ, more than its edges`);
}

const space = browserName === 'firefox' ? ' ' : 'Space';

async function pressAlt(page, letter) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(letter);
  await page.keyboard.up('Alt');
}

async function modalOpen(page) {
  await page.waitForSelector('.zk-overlay:not([hidden]) .zk-dialog', {timeout: 60000});
}

async function modalClosed(page) {
  await page.waitForFunction(() => !document.querySelector('.zk-overlay:not([hidden])'), {timeout: 60000});
}

// Waits for the next announcement and checks what it begins with.
async function expectScreen(page, count, begins, what) {
  const said = await waitForAnnouncements(page, count);
  check(said.length === count, `${what}: ${said.length} announcements instead of ${count}`);
  check(said[count - 1].startsWith(begins), `${what}: the screen says "${said[count - 1].slice(0, 20)}…", not "${begins}…"`);
}

// Until the reveal has drawn its first cards on the canvas: it then runs two seconds more.
async function revealUnderWay(page) {
  await page.waitForFunction(() => {
    const ctx = document.querySelector('canvas.zk-view').getContext('2d');
    return ctx.getImageData(160, 160, 1, 1).data[0] === 255;
  }, {polling: 'raf'});
}

// Keys typed while the reveal paints, the About command and a press behind it: the press is for a
// window that the box has disabled by the time it is taken, and is dropped.
async function keysAheadOfAbout(browser, url, want) {
  const {page, errors} = await openSite(browser, url, {seed: kSeed});
  await waitForAnnouncements(page, 1);
  for (let press = 1; press <= 3; ++press) await page.keyboard.press(space);
  await revealUnderWay(page);
  await pressAlt(page, 'h');
  await page.keyboard.press('a');
  await page.keyboard.press(space);
  await modalOpen(page);
  await page.keyboard.press('Escape');
  await modalClosed(page);
  // A press that reached the view would have been painted inside the box's loop, before the
  // Escape behind it was taken.
  const shownBehind = await page.evaluate(() => window.__announcements.length);
  check(shownBehind === 4, `a key typed ahead of the About box was taken: ${shownBehind - 4} more screens`);
  await page.waitForFunction(() => document.activeElement && document.activeElement.matches('canvas.zk-view'));
  await page.keyboard.press(space);
  await waitForAnnouncements(page, 5);
  compareScreen(await grabView(page), want[4], 4);
  return errors;
}

const cases = {
  // A whole performance by keyboard, every screen as the desktop paints it.
  async performance(browser, url) {
    const want = desktopScreensFor(kSeed);
    const {page, errors} = await openSite(browser, url, {seed: kSeed});
    for (let screen = 0; screen < kScreens; ++screen) {
      if (screen) await page.keyboard.press(space);
      await waitForAnnouncements(page, screen + 1);
      compareScreen(await grabView(page), want[screen], screen);
    }
    return errors;
  },

  // On a phone the view takes taps, one press each; a mouse click still does nothing. The page
  // fits the phone's width.
  async taps(browser, url) {
    const want = desktopScreensFor(kSeed + 1);
    const {page, errors} = await openSite(browser, url, {
      seed: kSeed + 1, touch: true,
      viewport: {width: 360, height: 640, deviceScaleFactor: 1, hasTouch: true, isMobile: true}});
    await waitForAnnouncements(page, 1);
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    check(width <= 360, `the page is ${width} pixels wide on a phone 360 pixels wide`);
    const box = await (await page.$('canvas.zk-view')).boundingBox();
    const centre = {x: box.x + box.width / 2, y: box.y + box.height / 2};
    await page.mouse.click(centre.x, centre.y);
    for (let screen = 1; screen < kScreens; ++screen) {
      await page.touchscreen.tap(centre.x, centre.y);
      const said = await waitForAnnouncements(page, screen + 1);
      if (screen === 1)
        check(said[1].startsWith(kSays.rules), 'the mouse click moved the performance on');
      compareScreen(await grabView(page), want[screen], screen);
    }
    return errors;
  },

  // The About box from the keyboard and the mouse, closed by Esc, Enter, the space bar on 确定 and
  // its close box; while it is open no key reaches the view, and after it the view has the keys.
  async about(browser, url) {
    const {page, errors} = await openSite(browser, url, {seed: kSeed});
    await waitForAnnouncements(page, 1);
    const closers = [
      {open: 'keys', close: async () => page.keyboard.press('Escape'), next: kSays.rules},
      {open: 'mouse', close: async () => page.keyboard.press('Enter'), next: kSays.choice},
      {open: 'keys', close: async () => { await page.keyboard.press(space); }, next: kSays.reveal},
      {open: 'mouse', close: async () => page.click('.zk-dialog .zk-close'), next: '请移动'},
    ];
    for (let i = 0; i < closers.length; ++i) {
      const step = closers[i];
      if (step.open === 'keys') {
        await pressAlt(page, 'h');
        await page.waitForSelector('.zk-popup:not([hidden]) .zk-item');
        await page.keyboard.press('a');
      } else {
        await page.click('.zk-menu:nth-child(2) .zk-menu-title');
        await page.click('.zk-menu:nth-child(2) .zk-popup:not([hidden]) .zk-item');
      }
      await modalOpen(page);
      const shown = await page.evaluate(() => {
        const d = document.querySelector('.zk-overlay:not([hidden]) .zk-dialog');
        return {caption: d.querySelector('.zk-title').textContent,
                texts: [...d.querySelectorAll('p.zk-static')].map((p) => p.textContent),
                focused: document.activeElement.textContent,
                frameInert: document.querySelector('.zk-frame').inert};
      });
      check(shown.caption === '关于 Zenkaro', `the About box's caption is "${shown.caption}"`);
      check(JSON.stringify(shown.texts) === JSON.stringify(['Vandrel - Zenkaro', '版权所有 (C) Vandrel', '保留所有权利']),
            `the About box says ${JSON.stringify(shown.texts)}`);
      check(shown.focused === '确定', `"${shown.focused}" has the focus in the About box, not 确定`);
      check(shown.frameInert, 'the main window is not disabled behind the About box');
      // Keys while the box is open, a click on the view behind it and the menus' letters: none
      // may reach the frame or the view. (The space bar would press 确定.)
      await page.keyboard.press('x');
      await pressAlt(page, 'g');
      await page.mouse.click(100, 300);
      check(await page.evaluate(() => !!document.querySelector('.zk-overlay:not([hidden])') &&
                                      !document.querySelector('.zk-popup:not([hidden])')),
            'keys or a click behind the About box closed it or opened a menu');
      await step.close();
      await modalClosed(page);
      await page.waitForFunction(() => document.activeElement && document.activeElement.matches('canvas.zk-view'));
      await page.keyboard.press(space);
      await expectScreen(page, i + 2, step.next, `after the About box closed the ${i + 1}. time`);
    }
    return errors;
  },

  // Exit from the keyboard and from the mouse: the frame leaves the page, which says that the
  // performance has ended and that reloading starts a new one.
  async exit(browser, url) {
    const allErrors = [];
    for (const how of ['keys', 'mouse', 'close box']) {
      const {page, errors} = await openSite(browser, url, {seed: kSeed});
      await waitForAnnouncements(page, 1);
      await page.keyboard.press(space);
      await waitForAnnouncements(page, 2);
      if (how === 'keys') {
        await pressAlt(page, 'g');
        await page.waitForSelector('.zk-popup:not([hidden]) .zk-item');
        await page.keyboard.press('x');
      } else if (how === 'mouse') {
        await page.click('.zk-menu:nth-child(1) .zk-menu-title');
        await page.click('.zk-menu:nth-child(1) .zk-popup:not([hidden]) .zk-item');
      } else {
        await page.click('.zk-frame .zk-close');
      }
      await page.waitForSelector('#zk-ended:not([hidden])', {timeout: 60000});
      const left = await page.evaluate(() => ({
        frames: document.querySelectorAll('.zk-frame, canvas').length,
        said: document.getElementById('zk-ended').textContent}));
      check(left.frames === 0, `exit by ${how}: ${left.frames} windows are still on the page`);
      check(left.said.includes('结束') && left.said.includes('重新载入'), `exit by ${how}: the page says "${left.said}"`);
      allErrors.push(...errors);
      await page.close();
    }
    return allErrors;
  },

  // The view has the keys on load and the space bar never scrolls; presses made during an
  // animation wait and are taken in order, repeats that pile up fold into one, and keys typed
  // ahead of the About box are dropped, as on the desktop.
  async keys(browser, url) {
    const want = desktopScreensFor(kSeed);
    const {page, errors} = await openSite(browser, url, {seed: kSeed});
    await waitForAnnouncements(page, 1);
    const onLoad = await page.evaluate(() => {
      window.__spaceKept = [];
      window.addEventListener('keydown', (e) => { if (e.key === ' ') window.__spaceKept.push(e.defaultPrevented); });
      return document.activeElement.matches('canvas.zk-view');
    });
    check(onLoad, 'the view has not the keyboard focus when the page has loaded');
    await page.keyboard.press(space);
    await page.keyboard.press(space);
    await waitForAnnouncements(page, 3);
    const kept = await page.evaluate(() => window.__spaceKept);
    check(kept.length === 2 && kept.every((k) => k), 'the space bar was left to the browser, which scrolls with it');
    const described = await page.evaluate(() => {
      const view = document.querySelector('canvas.zk-view');
      const description = document.getElementById(view.getAttribute('aria-describedby'));
      return {description: description && description.textContent, last: window.__announcements[2],
              name: view.getAttribute('aria-label'), live: document.getElementById('zk-live').getAttribute('aria-live')};
    });
    check(described.description === described.last && described.last.startsWith(kSays.choice),
          `the view describes itself as "${described.description}", not as the choice screen it announced`);
    check(!!described.name, 'the view has no accessible name');
    check(described.live === 'polite', 'the announcements go to no live region');

    // Coming back from another program: the page's return to the foreground gives the view the
    // keys again.
    await page.evaluate(() => {
      document.activeElement.blur();
      window.dispatchEvent(new FocusEvent('focus'));
    });
    await page.waitForFunction(() => document.activeElement && document.activeElement.matches('canvas.zk-view'));

    // Into the reveal; once its first cards are on the canvas, the space bar is held down.
    await page.keyboard.press(space);
    await revealUnderWay(page);
    await page.evaluate(() => {
      const view = document.querySelector('canvas.zk-view');
      for (let i = 0; i < 8; ++i)
        view.dispatchEvent(new KeyboardEvent('keydown', {key: ' ', code: 'Space', repeat: i > 0, bubbles: true, cancelable: true}));
    });
    // The reveal, then one repaint for both messages: the first removal screen, as the desktop
    // paints it after two presses.
    await expectScreen(page, 4, kSays.reveal, 'the reveal');
    await expectScreen(page, 5, kSays.removal, 'a held space bar');
    compareScreen(await grabView(page), want[5], 5);

    errors.push(...await keysAheadOfAbout(browser, url, want));
    return errors;
  },

  // At a device pixel ratio of 2 each of the view's pixels is a crisp 2 × 2 block; at 1.5 every
  // device pixel has the colour of a view pixel under it, none a blend.
  async display(browser, url) {
    const want = desktopScreensFor(kSeed);
    const errors = [];
    for (const ratio of [2, 1.5]) errors.push(...await atRatio(browser, url, want[0], ratio));
    return errors;
  },
};

async function atRatio(browser, url, title, ratio) {
  {
    const {page, errors} = await openSite(browser, url, {
      seed: kSeed, viewport: {width: 800, height: 600, deviceScaleFactor: ratio}});
    await waitForAnnouncements(page, 1);
    const big = await grabView(page);
    const width = Math.round(320 * ratio), height = Math.round(420 * ratio);
    check(big.width === width && big.height === height,
          `the canvas holds ${big.width} × ${big.height} pixels at ratio ${ratio}, not ${width} × ${height}`);
    let blurred = 0;
    for (let y = 0; y < big.height && big.width === width; ++y) {
      for (let x = 0; x < big.width; ++x) {
        // The view pixels under the device pixel's corners: its colour must be one of theirs.
        const xs = [Math.floor(x / ratio), Math.min(319, Math.floor((x + 1) / ratio - 1e-9))];
        const ys = [Math.floor(y / ratio), Math.min(419, Math.floor((y + 1) / ratio - 1e-9))];
        const got = big.pixels[y * width + x];
        if (!xs.some((vx) => ys.some((vy) => title.pixels[vy * 320 + vx] === got))) ++blurred;
      }
    }
    check(blurred === 0, `ratio ${ratio}: ${blurred} device pixels are not their view pixel's colour`);
    const css = await page.evaluate(() => {
      const r = document.querySelector('canvas.zk-view').getBoundingClientRect();
      return [r.width, r.height];
    });
    check(css[0] === 324 && css[1] === 424, `ratio ${ratio}: the view takes ${css} CSS pixels with its edge, not 324,424`);
    await page.close();
    return errors;
  }
}

const site = await serveSite(siteFolder);
const browser = await launch(browserName);
try {
  const errors = await cases[caseName](browser, site.url);
  check(errors.length === 0, `the page's console has errors: ${errors.join(' | ')}`);
} catch (error) {
  failures.push(String(error && error.stack || error));
} finally {
  await browser.close();
  site.close();
}
if (failures.length) {
  console.log(`${caseName} in ${browserName} failed:\n  ${failures.join('\n  ')}`);
  process.exit(1);
}
console.log(`${caseName} in ${browserName}: passed`);
