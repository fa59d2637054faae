// One test of the site in WebKitGTK, Safari's engine as Debian builds it, driven through its
// WebDriver (WebKitWebDriver and MiniBrowser) on a virtual X display that the test starts:
//   node webkit-test.mjs CASE webkit SITE DESKTOP_SCREENS
// CASE is performance, about or exit, as in browser-test.mjs, or fit. Each screen that a case
// compares is compared with the desktop build's screen of the same start second. Every case
// fails on any error in the page's console. Exits 0 when the case passed, 1 when it failed, 77
// when WebKitGTK's driver or the test's node modules are missing.
import fs from 'node:fs';
import {spawn} from 'node:child_process';
import {serveSite, watchPage, viewPixels, desktopScreensFor, screenMismatch, differences, launch,
        openSite as openChromium, waitForAnnouncements as waitForChromium, kReveal, kScreens, kSeed,
        kStart, kWait, checkInto} from './harness.mjs';

const [caseName, , siteFolder, desktopScreens] = process.argv.slice(2);
const kDriver = '/usr/bin/WebKitWebDriver';
const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// How long WebKitGTK may take to start its processes and open a session.
const kSession = 30000;

for (const file of [kDriver, kMiniBrowser]) {
  if (!fs.existsSync(file)) {
    console.log(`skipped: ${file} is not installed (webkit2gtk-driver)`);
    process.exit(77);
  }
}
let webdriver, remote;
try {
  webdriver = await import('selenium-webdriver');
  remote = (await import('selenium-webdriver/remote/index.js')).default;
} catch {
  console.log('skipped: selenium-webdriver is not installed (tests/web/prepare installs it)');
  process.exit(77);
}
const {Builder, Key} = webdriver;

const failures = [];
const check = checkInto(failures);

// Errors in the page's console and errors the page did not catch, kept in the page, since
// WebKitGTK's driver does not hand the console's messages over. It runs in the page.
function watchErrors() {
  window.__errors = [];
  const error = console.error;
  console.error = (...args) => {
    window.__errors.push(args.map(String).join(' '));
    error.apply(console, args);
  };
  window.addEventListener('error', (e) => window.__errors.push(String(e.message)));
  window.addEventListener('unhandledrejection', (e) => window.__errors.push(String(e.reason)));
}

// A virtual X display for MiniBrowser's window, which names its number once it takes
// connections; stopped by its process id.
async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                     {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  const display = await new Promise((resolve, reject) => {
    let said = '';
    xvfb.stdio[3].on('data', (data) => {
      said += data;
      if (said.includes('\n')) resolve(`:${said.trim()}`);
    });
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended with ${code} before it named its display`)));
    xvfb.once('error', reject);
  });
  return {display, stop: () => process.kill(xvfb.pid)};
}

async function startSession(display) {
  const service = new remote.DriverService.Builder(kDriver)
    .setHostname('127.0.0.1')
    // glibc reports a corrupted heap on the terminal unless told to use standard error.
    .setEnvironment({...process.env, DISPLAY: display, LIBC_FATAL_STDERR_: '1'})
    // What WebKit's processes say on standard error, a crash among it, goes to the test's output.
    .setStdio(['ignore', 'ignore', 'inherit'])
    .build();
  const capabilities = {
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': {binary: kMiniBrowser, args: ['--automation']},
  };
  const started = new Builder().usingServer(await service.start(kSession)).withCapabilities(capabilities).build();
  const driver = await Promise.race([started, new Promise((resolve, reject) => setTimeout(
    () => reject(new Error(`timed out after ${kSession / 1000} s waiting for WebKitGTK's session`)), kSession))]);
  await driver.manage().setTimeouts({script: kWait, pageLoad: kStart});
  return {driver, stop: async () => { await driver.quit(); await service.kill(); }};
}

// Runs fn in the page with args and gives its result.
function inPage(driver, fn, ...args) {
  return driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
}

// Waits until fn, run in the page with args, returns something true; what names it on running out.
async function waitFor(driver, what, fn, ms = kWait, ...args) {
  return driver.wait(() => inPage(driver, fn, ...args), ms, `timed out after ${ms / 1000} s waiting for ${what}`);
}

async function waitForAnnouncements(driver, count, what, ms = kWait) {
  try {
    await waitFor(driver, `${what} (announcement ${count})`, (n) => window.__announcements.length >= n, ms, count);
  } catch (error) {
    const said = await inPage(driver, () => window.__announcements.map((a) => a.slice(0, 12)));
    throw new Error(`${error.message}; the page announced ${JSON.stringify(said)}`);
  }
  return inPage(driver, () => window.__announcements.slice());
}

async function openSite(driver, url) {
  await driver.get(url);
  await waitForAnnouncements(driver, 1, 'the title screen', kStart);
}

const press = (driver, key) => driver.actions().sendKeys(key).perform();
const pressAlt = (driver, letter) => driver.actions().keyDown(Key.ALT).sendKeys(letter).keyUp(Key.ALT).perform();
// An element's rectangle in the page's CSS pixels; it runs in the page. WebKit gives the
// rectangles of a zoomed frame's contents in the frame's own lengths, where the other engines give
// them in the page's; the element's width against its layout width tells which, and the zoom to
// undo.
function pageRect(selector) {
  const e = document.querySelector(selector);
  const r = e.getBoundingClientRect();
  let zoom = 1;
  for (let a = e; a; a = a.parentElement) zoom *= parseFloat(getComputedStyle(a).zoom) || 1;
  const k = Math.abs(r.width - e.offsetWidth * zoom) < 0.5 ? 1 : zoom;
  return {left: r.left * k, top: r.top * k, width: r.width * k, height: r.height * k};
}

// Clicks the middle of the element as the pointer does. WebKit's driver aims its element click by
// the rectangle WebKit gives, so at any zoom but 1 it misses.
const click = async (driver, selector) => {
  const r = await inPage(driver, pageRect, selector);
  const at = {x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2)};
  await driver.actions().move({origin: 'viewport', x: at.x, y: at.y}).click().perform();
};

// The texts' colours (screens/Colours.h): instructions, card names and game over.
const kTextColours = new Set([0xffffff, 0x000000, 0xffff00]);

// The view against the desktop's screen. WebKitGTK draws the Song face from its outlines where
// the desktop and the other browsers draw its embedded bitmaps, so a text's pixels may differ from
// the desktop's, as long as one side of each is a text's colour; every other pixel must match.
// The cards are white with black names, so this alone would let a card stand for the green
// where it was removed: the announcements, compared with Chromium's, tell which cards are left.
function compareScreen(got, want, screen) {
  if (!screenMismatch(got, want, screen)) return;
  const d = differences(got, want);
  if (!check(d.count !== Infinity, `screen ${screen}: ${d.shown.join('; ')}`)) return;
  let beside = 0;
  const shown = [];
  for (let i = 0; i < got.pixels.length; ++i) {
    if (got.pixels[i] === want.pixels[i] || kTextColours.has(got.pixels[i]) || kTextColours.has(want.pixels[i])) continue;
    if (shown.length < 5)
      shown.push(`(${i % got.width}, ${Math.floor(i / got.width)}) ${got.pixels[i].toString(16)} for ${want.pixels[i].toString(16)}`);
    ++beside;
  }
  check(beside === 0, `screen ${screen}: ${beside} pixels differ from the desktop's beside its texts: ${shown.join('; ')}`);
}

// What Chromium announces, screen by screen, in the performance of the start second, from the
// site as it is: puppeteer adds the page's watchers itself.
async function chromiumAnnouncements() {
  const site = await serveSite(siteFolder);
  const browser = await launch('chromium');
  try {
    const {page} = await openChromium(browser, site.url, {seed: kSeed});
    for (let screen = 0; screen < kScreens; ++screen) {
      if (screen) await page.keyboard.press('Space');
      await waitForChromium(page, screen + 1, `screen ${screen} in Chromium`, screen ? kWait + kReveal : kStart);
    }
    return await page.evaluate(() => window.__announcements.slice());
  } finally {
    await browser.close();
    site.close();
  }
}

async function modalOpen(driver, after) {
  await waitFor(driver, `the About box to open after ${after}`,
                () => !!document.querySelector('.zk-overlay:not([hidden]) .zk-dialog'));
}

async function modalClosed(driver, after) {
  await waitFor(driver, `the About box to close after ${after}`, () => !document.querySelector('.zk-overlay:not([hidden])'));
}

async function viewHasKeys(driver, when) {
  await waitFor(driver, `the view to have the keyboard focus ${when}`,
                () => document.activeElement && document.activeElement.matches('canvas.zk-view'));
}

const cases = {
  // A whole performance by keyboard, every screen as the desktop paints it and every announcement
  // as Chromium makes it.
  async performance(driver, url) {
    const want = desktopScreensFor(desktopScreens, kSeed);
    const heard = await chromiumAnnouncements();
    await openSite(driver, url);
    for (let screen = 0; screen < kScreens; ++screen) {
      if (screen) await press(driver, ' ');
      const said = await waitForAnnouncements(driver, screen + 1, `screen ${screen}`, screen ? kWait + kReveal : kStart);
      check(said[screen] === heard[screen], `screen ${screen} says "${said[screen]}" where Chromium's says "${heard[screen]}"`);
      compareScreen(await inPage(driver, viewPixels), want[screen], screen);
    }
  },

  // The About box from the keyboard and from the mouse, closed by Esc, Enter and its close box:
  // it says what it should with 确定 focused, the frame behind it is disabled, and once it has
  // closed the view has the keys again and the performance goes on.
  async about(driver, url) {
    const want = desktopScreensFor(desktopScreens, kSeed);
    await openSite(driver, url);
    const openers = {
      keys: async () => {
        await pressAlt(driver, 'h');
        await waitFor(driver, 'the Help menu to open after Alt+H', () => !!document.querySelector('.zk-popup:not([hidden])'));
        await press(driver, 'a');
      },
      mouse: async () => {
        await click(driver, '.zk-menu:nth-child(2) .zk-menu-title');
        await click(driver, '.zk-menu:nth-child(2) .zk-popup:not([hidden]) .zk-item');
      },
    };
    const closers = {
      Escape: () => press(driver, Key.ESCAPE),
      Enter: () => press(driver, Key.ENTER),
      'its close box': () => click(driver, '.zk-dialog .zk-close'),
    };
    let shown = 1;
    for (const [open, close] of [['keys', 'Escape'], ['mouse', 'Enter'], ['keys', 'its close box']]) {
      await openers[open]();
      await modalOpen(driver, `its command, chosen by ${open}`);
      const box = await inPage(driver, () => {
        const d = document.querySelector('.zk-overlay:not([hidden]) .zk-dialog');
        return {caption: d.querySelector('.zk-title').textContent,
                texts: [...d.querySelectorAll('p.zk-static')].map((p) => p.textContent),
                focused: d.contains(document.activeElement) ? document.activeElement.textContent : 'outside the box',
                frameInert: document.querySelector('.zk-frame').inert};
      });
      check(box.caption === '关于 Zenkaro', `the About box's caption is "${box.caption}"`);
      check(JSON.stringify(box.texts) === JSON.stringify(['Vandrel - Zenkaro', '版权所有 (C) Vandrel', '保留所有权利']),
            `the About box says ${JSON.stringify(box.texts)}`);
      check(box.focused === '确定', `the About box opened by ${open}: "${box.focused}" has the keyboard focus, not 确定`);
      check(box.frameInert, 'the main window is not disabled behind the About box');
      await closers[close]();
      await modalClosed(driver, close);
      await viewHasKeys(driver, `after the About box closed by ${close}`);
      await press(driver, ' ');
      const said = await waitForAnnouncements(driver, ++shown, `the space bar after the About box closed by ${close}`, kWait + kReveal);
      check(said.length === shown, `after the About box closed by ${close} the page announced ${said.length} screens, not ${shown}`);
      compareScreen(await inPage(driver, viewPixels), want[shown - 1], shown - 1);
    }
  },

  // Exit from the keyboard, from the menu by the mouse and from the close box: the frame leaves the
  // page, which says that the performance has ended and that reloading starts a new one.
  // MiniBrowser's window enlarges the frame by a fractional zoom: the frame lies inside the
  // window, and the view's canvas holds the device pixels it covers and starts on one.
  async fit(driver, url) {
    await openSite(driver, url);
    const page = await inPage(driver, () => {
      const canvas = document.querySelector('canvas.zk-view');
      return {width: innerWidth, height: innerHeight, ratio: devicePixelRatio,
              canvas: [canvas.width, canvas.height]};
    });
    const frame = await inPage(driver, pageRect, '.zk-frame');
    const view = await inPage(driver, pageRect, 'canvas.zk-view');
    const n = page.ratio;
    check(view.width * n > 320 + 0.5,
          `the view takes ${view.width * n} device pixels' width in a window of ${page.width} × ${page.height}, not more than its own 320, so nothing was enlarged`);
    check(frame.left > -0.5 && frame.top > -0.5 && frame.left + frame.width < page.width + 0.5 &&
          frame.top + frame.height < page.height + 0.5,
          `the frame lies at ${JSON.stringify(frame)} outside the window of ${page.width} × ${page.height}`);
    const off = (v) => Math.abs(v * n - Math.round(v * n));
    check(off(view.left) < 0.02 && off(view.top) < 0.02,
          `the view's canvas starts at ${view.left * n}, ${view.top * n}, between device pixels`);
    check(page.canvas[0] === Math.round(view.width * n) && page.canvas[1] === Math.round(view.height * n),
          `the view's canvas holds ${page.canvas.join(' × ')} pixels and covers ${view.width * n} × ${view.height * n} device pixels`);
  },

  async exit(driver, url) {
    for (const how of ['keys', 'mouse', 'close box']) {
      await openSite(driver, url);
      await press(driver, ' ');
      await waitForAnnouncements(driver, 2, 'the move-rules screen');
      if (how === 'keys') {
        await pressAlt(driver, 'g');
        await waitFor(driver, 'the Game menu to open after Alt+G', () => !!document.querySelector('.zk-popup:not([hidden])'));
        await press(driver, 'x');
      } else if (how === 'mouse') {
        await click(driver, '.zk-menu:nth-child(1) .zk-menu-title');
        await click(driver, '.zk-menu:nth-child(1) .zk-popup:not([hidden]) .zk-item');
      } else {
        await click(driver, '.zk-frame .zk-close');
      }
      await waitFor(driver, `the page to say that the performance has ended after Exit by ${how}`,
                    () => !!document.querySelector('#zk-ended:not([hidden])'));
      const left = await inPage(driver, () => ({
        frames: document.querySelectorAll('.zk-frame, canvas').length,
        said: document.getElementById('zk-ended').textContent}));
      check(left.frames === 0, `exit by ${how}: ${left.frames} windows are still on the page`);
      check(left.said.includes('结束') && left.said.includes('重新载入'), `exit by ${how}: the page says "${left.said}"`);
      const errors = await inPage(driver, () => window.__errors);
      check(errors.length === 0, `exit by ${how}: the page's console has errors: ${errors.join(' | ')}`);
    }
  },
};

const site = await serveSite(siteFolder, {inject: `(${watchPage})(${kSeed});\n(${watchErrors})();`});
let display, session;
try {
  display = await startDisplay();
  session = await startSession(display.display);
  await cases[caseName](session.driver, site.url);
  const errors = await inPage(session.driver, () => window.__errors);
  check(errors.length === 0, `the page's console has errors: ${errors.join(' | ')}`);
} catch (error) {
  failures.push(String(error && error.stack || error));
} finally {
  if (session) await session.stop().catch((error) => failures.push(`the session did not end: ${error}`));
  if (display) display.stop();
  site.close();
}
if (failures.length) {
  console.log(`${caseName} in WebKitGTK failed:\n  ${failures.join('\n  ')}`);
  process.exit(1);
}
console.log(`${caseName} in WebKitGTK: passed`);
// The driver's client keeps its connections open for a while after the session has ended.
process.exit(0);
