// One browser test of the site in Debian's Chromium or Firefox ESR, headless:
//   node browser-test.mjs CASE BROWSER SITE DESKTOP_SCREENS
// CASE is performance, taps, about, exit, keys or display. Every screen that a case compares is
// compared pixel for pixel with the desktop build's screen of the same start second, made by the
// DESKTOP_SCREENS program. Every case fails on any error in the page's console. Exits 0 when the
// case passed, 1 when it failed, 77 when the browser is missing.
import {runCase, skipUnlessInstalled, checkInto, openSite, waitFor, waitForAnnouncements, grabView,
        grabCanvas, desktopScreensFor, screenMismatch, kReveal, kScreens, kSeed, kStart,
        kView, kWait} from './harness.mjs';

const [caseName, browserName, siteFolder, desktopScreens] = process.argv.slice(2);
// The dissolve of a removal screen pauses fifty times, each until a display frame has shown it.
const kDissolvePauses = 50;
// First words of what some screens say, as the live region hears them.
const kSays = {title: 'Zenkaro', rules: '如图所示', choice: '下面我们开始游戏', reveal: '为了增加难度',
               firstStep: '请移动', removal: '可知您当前不在下面车厢'};

skipUnlessInstalled(browserName);

const failures = [];
const check = checkInto(failures);

// The view compared with the desktop's screen.
function compareScreen(got, want, screen) {
  const wrong = screenMismatch(got, want, screen);
  check(!wrong, wrong);
}

const space = browserName === 'firefox' ? ' ' : 'Space';

async function pressAlt(page, letter) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(letter);
  await page.keyboard.up('Alt');
}

async function modalOpen(page, after, ms = kWait) {
  await waitFor(page, `the About box to open after ${after}`,
                () => !!document.querySelector('.zk-overlay:not([hidden]) .zk-dialog'), ms);
}

async function modalClosed(page, after) {
  await waitFor(page, `the About box to close after ${after}`,
                () => !document.querySelector('.zk-overlay:not([hidden])'));
}

async function viewHasKeys(page, when) {
  await waitFor(page, `the view to have the keyboard focus ${when}`,
                () => document.activeElement && document.activeElement.matches('canvas.zk-view'));
}

// Until exactly one menu is open, the one whose title begins with title, with the keyboard focus
// on its item that begins with item.
async function menuOpen(page, title, item, after) {
  await waitFor(page, `the ${title} menu to open with ${item} focused after ${after}`, (t, i) => {
    const open = document.querySelectorAll('.zk-popup:not([hidden])');
    const focused = document.activeElement;
    return open.length === 1 && open[0].parentElement.querySelector('.zk-menu-title').textContent.startsWith(t) &&
           open[0].contains(focused) && focused.textContent.startsWith(i);
  }, kWait, title, item);
}

// The first words of each announcement, to show in a message.
function heads(said) {
  return JSON.stringify(said.map((a) => a.slice(0, 8)));
}

// Waits for the next announcement and checks what it begins with.
async function expectScreen(page, count, begins, what, ms = kWait) {
  const said = await waitForAnnouncements(page, count, what, ms);
  check(said.length === count, `${what}: ${said.length} announcements instead of ${count}: ${heads(said)}`);
  check(said[count - 1].startsWith(begins), `${what}: the screen says "${said[count - 1].slice(0, 20)}…", not "${begins}…"`);
}

// Until the reveal has drawn its first cards on the canvas: it then runs two seconds more.
async function revealUnderWay(page) {
  await waitFor(page, 'the reveal to draw its first cards', () => {
    const canvas = document.querySelector('canvas.zk-view');
    const at = Math.floor(160.5 * canvas.width / 320);
    return canvas.getContext('2d').getImageData(at, at, 1, 1).data[0] === 255;
  });
}

async function viewCentre(page) {
  const box = await (await page.$('canvas.zk-view')).boundingBox();
  return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

// Keys typed while the reveal paints, the About command and a press behind it: the press is for a
// window that the box has disabled by the time it is taken, and is dropped. Then the first step
// and a removal screen, whose dissolve waits for a display frame at each of its pauses.
async function keysAheadOfAbout(browser, url, want) {
  const {page, errors} = await openSite(browser, url, {seed: kSeed});
  await waitForAnnouncements(page, 1, 'the title screen', kStart);
  for (let press = 1; press <= 3; ++press) await page.keyboard.press(space);
  await revealUnderWay(page);
  await pressAlt(page, 'h');
  await page.keyboard.press('a');
  await page.keyboard.press(space);
  await modalOpen(page, 'Alt+H A during the reveal', kWait + kReveal);
  await page.keyboard.press('Escape');
  await modalClosed(page, 'Escape');
  // A press that reached the view would have been painted inside the box's loop, before the
  // Escape behind it was taken.
  const shownBehind = await page.evaluate(() => window.__announcements.length);
  check(shownBehind === 4, `a key typed ahead of the About box was taken: ${shownBehind - 4} more screens`);
  await viewHasKeys(page, 'after the About box closed');
  await page.keyboard.press(space);
  await waitForAnnouncements(page, 5, 'the first step');
  compareScreen(await grabView(page), want[4], 4);
  const before = await page.evaluate(() => window.__frames);
  await page.keyboard.press(space);
  await waitForAnnouncements(page, 6, 'the first removal screen');
  const frames = await page.evaluate(() => window.__announcedAt[5]) - before;
  check(frames >= kDissolvePauses,
        `the removal screen's dissolve took ${frames} display frames, fewer than its ${kDissolvePauses} pauses: a pause did not wait for a frame`);
  compareScreen(await grabView(page), want[5], 5);
  return errors;
}

const cases = {
  // A whole performance by keyboard, every screen as the desktop paints it.
  async performance(browser, url) {
    const want = desktopScreensFor(desktopScreens, kSeed);
    const {page, errors} = await openSite(browser, url, {seed: kSeed});
    for (let screen = 0; screen < kScreens; ++screen) {
      if (screen) await page.keyboard.press(space);
      await waitForAnnouncements(page, screen + 1, `screen ${screen}`, screen ? kWait + kReveal : kStart);
      compareScreen(await grabView(page), want[screen], screen);
    }
    return errors;
  },

  // On a phone the view takes taps, one press each, for a whole performance; the page fits the
  // phone's width.
  async taps(browser, url) {
    const want = desktopScreensFor(desktopScreens, kSeed + 1);
    const {page, errors} = await openSite(browser, url, {
      seed: kSeed + 1, touch: true,
      viewport: {width: 360, height: 640, deviceScaleFactor: 1, hasTouch: true, isMobile: true}});
    await waitForAnnouncements(page, 1, 'the title screen', kStart);
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    check(width <= 360, `the page is ${width} pixels wide on a phone 360 pixels wide`);
    const centre = await viewCentre(page);
    for (let screen = 1; screen < kScreens; ++screen) {
      await page.touchscreen.tap(centre.x, centre.y);
      await waitForAnnouncements(page, screen + 1, `screen ${screen} after a tap`, kWait + kReveal);
      compareScreen(await grabView(page), want[screen], screen);
    }
    return errors;
  },

  // The About box from the keyboard, through the menu bar's arrows and from the mouse, closed by
  // Esc, Enter, the space bar on 确定 and its close box. While it is open the keyboard stays in
  // it: neither a click on the disabled frame behind it nor the page's return to the foreground
  // takes the focus from 确定, Tab and Shift+Tab keep it there, and no key reaches the frame or the
  // view. Before each box the view is moved on: by a mouse click, which does nothing, by one tap,
  // which is one press of the space bar, then by the space bar. A box opens once the screen
  // before it is announced, and is taken after every press made before it, so once it has closed
  // the screens announced are all that those presses made. After the last box the view has the
  // keys.
  async about(browser, url) {
    const want = desktopScreensFor(desktopScreens, kSeed);
    const {page, errors} = await openSite(browser, url, {
      seed: kSeed, viewport: {width: 800, height: 600, deviceScaleFactor: 1, hasTouch: true}});
    await waitForAnnouncements(page, 1, 'the title screen', kStart);
    const view = await viewCentre(page);
    const steps = [
      {by: 'a mouse click on the view', advance: () => page.mouse.click(view.x, view.y), moves: 0,
       shows: kSays.title, open: 'keys', close: 'Escape'},
      {by: 'one tap on the view', advance: () => page.touchscreen.tap(view.x, view.y), moves: 1,
       shows: kSays.rules, open: 'mouse', close: 'Enter'},
      {by: 'the space bar', advance: () => page.keyboard.press(space), moves: 1,
       shows: kSays.choice, open: 'arrows', close: 'the space bar'},
      {by: 'the space bar', advance: () => page.keyboard.press(space), moves: 1,
       shows: kSays.reveal, open: 'mouse', close: 'its close box'},
    ];
    const closers = {
      'Escape': () => page.keyboard.press('Escape'),
      'Enter': () => page.keyboard.press('Enter'),
      'the space bar': () => page.keyboard.press(space),
      'its close box': () => page.click('.zk-dialog .zk-close'),
    };
    let shown = 1;
    for (const step of steps) {
      await step.advance();
      shown += step.moves;
      await waitForAnnouncements(page, shown, `the screen after ${step.by}`, kWait + kReveal);
      await openAbout(page, step.open);
      await checkAboutBox(page, `opened by ${step.open}`);
      await closers[step.close]();
      await modalClosed(page, step.close);
      const said = await page.evaluate(() => window.__announcements.slice());
      check(said.length === shown && said[shown - 1].startsWith(step.shows),
            `after ${step.by} the page announced ${heads(said)}, where it shows "${step.shows}…" as screen ${shown}`);
      if (step.shows === kSays.rules) compareScreen(await grabView(page), want[1], 1);
      await viewHasKeys(page, `after the About box closed by ${step.close}`);
    }
    await page.keyboard.press(space);
    await expectScreen(page, shown + 1, kSays.firstStep, 'the space bar after the last About box');
    return errors;
  },

  // Exit from the keyboard and from the mouse: the frame leaves the page, which says that the
  // performance has ended and that reloading starts a new one.
  async exit(browser, url) {
    const allErrors = [];
    for (const how of ['keys', 'mouse', 'close box']) {
      const {page, errors} = await openSite(browser, url, {seed: kSeed});
      await waitForAnnouncements(page, 1, 'the title screen', kStart);
      await page.keyboard.press(space);
      await waitForAnnouncements(page, 2, 'the move-rules screen');
      if (how === 'keys') {
        await pressAlt(page, 'g');
        await menuOpen(page, '游戏', '退出', 'Alt+G');
        await page.keyboard.press('x');
      } else if (how === 'mouse') {
        await page.click('.zk-menu:nth-child(1) .zk-menu-title');
        await page.click('.zk-menu:nth-child(1) .zk-popup:not([hidden]) .zk-item');
      } else {
        await page.click('.zk-frame .zk-close');
      }
      await waitFor(page, `the page to say that the performance has ended after Exit by ${how}`,
                    () => !!document.querySelector('#zk-ended:not([hidden])'));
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
    const want = desktopScreensFor(desktopScreens, kSeed);
    const {page, errors} = await openSite(browser, url, {seed: kSeed});
    await waitForAnnouncements(page, 1, 'the title screen', kStart);
    const onLoad = await page.evaluate(() => {
      window.__spaceKept = [];
      window.addEventListener('keydown', (e) => { if (e.key === ' ') window.__spaceKept.push(e.defaultPrevented); });
      return document.activeElement.matches('canvas.zk-view');
    });
    check(onLoad, 'the view has not the keyboard focus when the page has loaded');
    await page.keyboard.press(space);
    await page.keyboard.press(space);
    await waitForAnnouncements(page, 3, 'the choice screen after two presses');
    const kept = await page.evaluate(() => window.__spaceKept);
    check(kept.length === 2 && kept.every((k) => k), 'the space bar was left to the browser, which scrolls with it');
    // The live region says each screen; the view's description, read when the view takes the
    // focus, changes only then, since a screen reader would say a change of the focused view's
    // description as well as the live region.
    const described = () => page.evaluate(() => {
      const view = document.querySelector('canvas.zk-view');
      const description = document.getElementById(view.getAttribute('aria-describedby'));
      return {description: description && description.textContent, said: window.__announcements.slice(),
              name: view.getAttribute('aria-label'), live: document.getElementById('zk-live').getAttribute('aria-live')};
    });
    const focused = await described();
    check(focused.description !== focused.said[2],
          'the view\'s description changed to the choice screen while the view had the focus');
    check(!!focused.name, 'the view has no accessible name');
    check(focused.live === 'polite', 'the announcements go to no live region');

    // Coming back from another program: the page's return to the foreground gives the view the
    // keys again, and the view is described by the screen it shows.
    await page.evaluate(() => {
      document.activeElement.blur();
      window.dispatchEvent(new FocusEvent('focus'));
    });
    await viewHasKeys(page, 'after the page came back to the foreground');
    const refocused = await described();
    check(refocused.description === refocused.said[2] && refocused.said[2].startsWith(kSays.choice),
          `the view describes itself as "${refocused.description}", not as the choice screen it announced`);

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
    await expectScreen(page, 4, kSays.reveal, 'the reveal', kWait + kReveal);
    await expectScreen(page, 5, kSays.removal, 'a held space bar');
    compareScreen(await grabView(page), want[5], 5);
    await page.close();

    errors.push(...await keysAheadOfAbout(browser, url, want));
    return errors;
  },

  // At a device pixel ratio of 2 the canvas holds the device pixels it covers, and each of the
  // view's pixels is a crisp block of them. When the ratio then changes to 1.5 and the window's
  // size does not, as on a move to another screen, the canvas follows at once, with no key
  // pressed, and again every device pixel has the colour of a view pixel under it, none a blend.
  async display(browser, url) {
    const want = desktopScreensFor(desktopScreens, kSeed);
    const {page, errors} = await openSite(browser, url, {
      seed: kSeed, viewport: {width: 800, height: 600, deviceScaleFactor: 2}});
    await waitForAnnouncements(page, 1, 'the title screen', kStart);
    const before = await checkRatio(page, want[0], 2);
    await page.evaluate(() => {
      window.__resized = false;
      window.addEventListener('resize', () => { window.__resized = true; });
    });
    await page.setViewport({width: 800, height: 600, deviceScaleFactor: 1.5});
    if (browserName === 'chromium') {
      // Chromium's emulation of a new ratio evaluates the page's media queries again only when
      // something else about the emulated screen changes, where a real change of screen does at
      // once; naming the media type the page already has makes it do so.
      const session = await page.createCDPSession();
      await session.send('Emulation.setEmulatedMedia', {media: 'screen'});
    }
    await waitFor(page, `the canvas to leave its ${before} device pixels' width once the ratio changed to 1.5`,
                  (width) => document.querySelector('canvas.zk-view').width !== width, kWait, before);
    check(!await page.evaluate(() => window.__resized),
          'the change of the ratio came with a resize, so the page\'s answer to the ratio alone went untried');
    await checkRatio(page, want[0], 1.5);
    return errors;
  },
};

// Opens the About box by the Help menu's keys, by the menu bar's arrows from the Help menu round
// to it again, or by the mouse. The arrows go round the two menus either way, wrapping at both
// ends, and each menu opens with its first item focused.
async function openAbout(page, how) {
  if (how === 'keys') {
    await pressAlt(page, 'h');
    await menuOpen(page, '帮助', '关于', 'Alt+H');
    await page.keyboard.press('a');
  } else if (how === 'arrows') {
    await pressAlt(page, 'h');
    await menuOpen(page, '帮助', '关于', 'Alt+H');
    for (const [key, title, item] of [['ArrowLeft', '游戏', '退出'], ['ArrowLeft', '帮助', '关于'],
                                      ['ArrowRight', '游戏', '退出'], ['ArrowRight', '帮助', '关于']]) {
      await page.keyboard.press(key);
      await menuOpen(page, title, item, key);
    }
    await page.keyboard.press('Enter');
  } else {
    await page.click('.zk-menu:nth-child(2) .zk-menu-title');
    await page.click('.zk-menu:nth-child(2) .zk-popup:not([hidden]) .zk-item');
  }
  await modalOpen(page, `its command, chosen by ${how}`);
}

// What the open About box says and where the keyboard is while it is open.
async function checkAboutBox(page, how) {
  const focused = () => page.evaluate(() => {
    const d = document.querySelector('.zk-overlay:not([hidden]) .zk-dialog');
    const f = document.activeElement;
    return d && d.contains(f) ? f.textContent : `${f ? f.tagName : 'nothing'} outside the box`;
  });
  const shown = await page.evaluate(() => {
    const d = document.querySelector('.zk-overlay:not([hidden]) .zk-dialog');
    return {caption: d.querySelector('.zk-title').textContent,
            texts: [...d.querySelectorAll('p.zk-static')].map((p) => p.textContent),
            frameInert: document.querySelector('.zk-frame').inert};
  });
  check(shown.caption === '关于 Zenkaro', `the About box's caption is "${shown.caption}"`);
  check(JSON.stringify(shown.texts) === JSON.stringify(['Vandrel - Zenkaro', '版权所有 (C) Vandrel', '保留所有权利']),
        `the About box says ${JSON.stringify(shown.texts)}`);
  const first = await focused();
  check(first === '确定', `the About box ${how}: "${first}" has the keyboard focus, not 确定`);
  check(shown.frameInert, 'the main window is not disabled behind the About box');
  // Keys while the box is open, a click on the view where the box leaves it in sight, the menus'
  // letters and the page's return to the foreground: none may reach the frame or the view, nor
  // take the focus from the box. (The space bar would press 确定.)
  await page.keyboard.press('x');
  await pressAlt(page, 'g');
  const inSight = await page.evaluate(() => {
    const r = document.querySelector('canvas.zk-view').getBoundingClientRect();
    return {x: r.left + r.width / 2, y: r.top + 40};
  });
  await page.mouse.click(inSight.x, inSight.y);
  await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
  const kept = await focused();
  check(kept === '确定', `a click on the frame behind the About box or the page's return to the foreground gave the focus to ${kept}`);
  check(await page.evaluate(() => !!document.querySelector('.zk-overlay:not([hidden])') &&
                                  !document.querySelector('.zk-popup:not([hidden])')),
        'keys or a click behind the About box closed it or opened a menu');
  const tabs = {
    'Tab': () => page.keyboard.press('Tab'),
    'Shift+Tab': async () => {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
    },
  };
  for (const [key, press] of Object.entries(tabs)) {
    await press();
    const after = await focused();
    check(after === '确定', `${key} in the About box moved the keyboard focus to ${after}, off its one button`);
  }
}

// The canvas holds the device pixels it covers, as many for each view pixel across as down, and
// each has the colour of a view pixel under its corners, none a blend. Gives the canvas's width.
async function checkRatio(page, title, ratio) {
  const big = await grabCanvas(page);
  const scale = big.width / kView.width;
  const css = await page.evaluate(() => {
    return {dpr: devicePixelRatio, width: document.querySelector('canvas.zk-view').getBoundingClientRect().width};
  });
  check(css.dpr === ratio, `the page's ratio is ${css.dpr}, not ${ratio}`);
  check(Math.abs(big.height - kView.height * scale) < 1e-6,
        `ratio ${ratio}: the canvas holds ${big.width} × ${big.height} pixels, not the view's shape`);
  check(Math.abs(css.width * ratio - big.width) < 2,
        `ratio ${ratio}: the canvas holds ${big.width} pixels across where it covers ${css.width * ratio} device pixels`);
  let blurred = 0;
  for (let y = 0; y < big.height; ++y) {
    for (let x = 0; x < big.width; ++x) {
      const xs = [Math.floor(x / scale), Math.min(kView.width - 1, Math.floor((x + 1) / scale - 1e-9))];
      const ys = [Math.floor(y / scale), Math.min(kView.height - 1, Math.floor((y + 1) / scale - 1e-9))];
      const got = big.pixels[y * big.width + x];
      if (!xs.some((vx) => ys.some((vy) => title.pixels[vy * kView.width + vx] === got))) ++blurred;
    }
  }
  check(blurred === 0, `ratio ${ratio}: ${blurred} device pixels are not their view pixel's colour`);
  return big.width;
}

await runCase(cases, caseName, browserName, siteFolder, failures);
