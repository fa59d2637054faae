// Browser tests of the page on any screen, in Debian's Chromium or Firefox ESR, headless:
//   node screen-test.mjs CASE BROWSER SITE DESKTOP_SCREENS
// CASE is fit (the frame on phones and zoomed windows: inside the viewport, as large as fits,
// crisp, with the tap hint on touch screens alone) or focus (the focus ring, and the keyboard
// back on the view after every menu and the About box). Every case fails on any error in the
// page's console. Exits 0 when the case passed, 1 when it failed, 77 when the browser is missing.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {execFileSync} from 'node:child_process';
import {runCase, skipUnlessInstalled, checkInto, launch, openSite, waitFor, waitForAnnouncements,
        grabCanvas, readPpm, kStart, kView, kWait} from './harness.mjs';

const [caseName, browserName, siteFolder, desktopScreens] = process.argv.slice(2);
const kSeed = 1766588400;
// The reveal paints for five pauses of half a second before it is announced.
const kReveal = 5 * 500;
// As large as fits: the frame fills this much of the viewport's width or height at least. Today's
// fixed frame fills less on each of the screens below.
const kFills = 0.95;

skipUnlessInstalled(browserName);

const failures = [];
const check = checkInto(failures);

const space = browserName === 'firefox' ? ' ' : 'Space';

function desktopTitle() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zenkaro-screens-'));
  execFileSync(desktopScreens, [String(kSeed), folder],
               {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}, stdio: 'inherit'});
  const title = readPpm(path.join(folder, 'screen-00.ppm'));
  fs.rmSync(folder, {recursive: true});
  return title;
}

// An 8-bit RGB or RGBA PNG without interlacing, as the browsers' screenshots are, as 0xRRGGBB
// numbers row by row.
function decodePng(buffer) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at), kind = buffer.toString('latin1', at + 4, at + 8);
    const chunk = buffer.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = chunk.readUInt32BE(0);
      height = chunk.readUInt32BE(4);
      channels = {2: 3, 6: 4}[chunk[9]];
      if (chunk[8] !== 8 || !channels || chunk[12] !== 0) throw new Error('the screenshot is a PNG of a kind not read here');
    } else if (kind === 'IDAT') {
      data.push(chunk);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y ? rows[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      rows[y * stride + x] = (raw[y * (stride + 1) + 1 + x] + predicted) & 255;
    }
  }
  const pixels = new Array(width * height);
  for (let i = 0; i < pixels.length; ++i)
    pixels[i] = (rows[i * channels] << 16) | (rows[i * channels + 1] << 8) | rows[i * channels + 2];
  return {width, height, pixels};
}

// Device pixels of a picture of the view at scale, but for margin device pixels on each side, that
// have the colour of no view pixel under or beside them: blends. The neighbours allow for a browser that puts the canvas a fraction of a
// device pixel off the grid it was drawn for, and then picks the nearest pixel.
function blends(picture, left, top, width, height, title, scale, margin = 0) {
  let count = 0;
  const at = (v, limit) => [v - 1, v, v + 1].filter((u) => u >= 0 && u < limit);
  for (let y = margin; y < height - margin; ++y) {
    for (let x = margin; x < width - margin; ++x) {
      const got = picture.pixels[(top + y) * picture.width + left + x];
      const vx = Math.floor((x + 0.5) / scale), vy = Math.floor((y + 0.5) / scale);
      if (!at(vx, kView.width).some((u) => at(vy, kView.height).some((v) => title.pixels[v * kView.width + u] === got))) ++count;
    }
  }
  return count;
}

// The phone and the zoomed windows the page must fit; a window of 1366 × 650 zoomed to 150 % is a
// viewport of 911 × 433 CSS pixels at a ratio of 1.5.
const kScreens = [
  {name: 'a phone held sideways', touch: true,
   viewport: {width: 640, height: 360, deviceScaleFactor: 2, isMobile: true, hasTouch: true}},
  {name: 'a phone held upright', touch: true,
   viewport: {width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true}},
  {name: '1366 × 650 at 150 %', touch: false, viewport: {width: 911, height: 433, deviceScaleFactor: 1.5}},
  {name: '1366 × 650 at 200 %', touch: false, viewport: {width: 683, height: 325, deviceScaleFactor: 2}},
];

// The frame and the hint lie inside the viewport, the frame as large as fits; the canvas holds the
// device pixels it covers, and on the screenshot every one of them is a view pixel's own colour;
// the hint is there on a touch screen and not elsewhere.
async function checkScreen(browser, url, screen, title) {
  const {page, errors} = await openSite(browser, url, {seed: kSeed, viewport: screen.viewport});
  await waitForAnnouncements(page, 1, `the title screen on ${screen.name}`, kStart);
  const laid = await page.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}; };
    const canvas = document.querySelector('canvas.zk-view');
    const frame = document.querySelector('.zk-frame');
    const hint = document.getElementById('zk-hint');
    return {width: innerWidth, height: innerHeight, dpr: devicePixelRatio, frame: box(frame), canvas: box(canvas),
            hint: hint.offsetHeight ? {...box(hint), text: hint.textContent} : null,
            scrolls: [document.documentElement.scrollWidth, document.documentElement.scrollHeight]};
  });
  const {frame, hint} = laid;
  const inside = (b) => b.left >= 0 && b.top >= 0 && b.right <= laid.width && b.bottom <= laid.height;
  check(inside(frame), `${screen.name}: the frame lies at ${JSON.stringify(frame)}, outside the viewport of ${laid.width} × ${laid.height}`);
  check(laid.scrolls[0] <= laid.width && laid.scrolls[1] <= laid.height,
        `${screen.name}: the page is ${laid.scrolls.join(' × ')}, larger than its viewport`);
  const fillsAcross = (frame.right - frame.left) / laid.width, fillsDown = (frame.bottom - frame.top) / laid.height;
  check(Math.max(fillsAcross, fillsDown) >= kFills,
        `${screen.name}: the frame fills ${Math.round(fillsAcross * 100)} % of the width and ${Math.round(fillsDown * 100)} % of the height, where it fits larger`);
  if (screen.touch) {
    check(hint && inside(hint) && hint.text.includes('轻触'),
          `${screen.name}: a touch screen shows no tap hint in the viewport: ${JSON.stringify(hint)}`);
  } else {
    check(!hint, `${screen.name}: a screen without touch shows the tap hint "${hint && hint.text}"`);
  }

  const canvas = await grabCanvas(page);
  const scale = canvas.width / kView.width;
  const n = laid.dpr;
  const covers = {width: (laid.canvas.right - laid.canvas.left) * n, height: (laid.canvas.bottom - laid.canvas.top) * n};
  check(Math.abs(covers.width - canvas.width) < 1 && Math.abs(covers.height - canvas.height) < 1,
        `${screen.name}: the canvas holds ${canvas.width} × ${canvas.height} pixels where it covers ${covers.width} × ${covers.height} device pixels`);
  const drawn = blends(canvas, 0, 0, canvas.width, canvas.height, title, scale);
  check(drawn === 0, `${screen.name}: ${drawn} of the canvas's pixels are blends, no view pixel's colour`);
  // The browser rounds the view's place to device pixels its own way: it is taken where it shows
  // the fewest blends within a device pixel of the place its box gives. Chromium, under the
  // emulated ratio, puts a canvas on device pixels only at whole CSS pixels, so a view whose place
  // or size falls between them is drawn by nearest pixels a device pixel off, and its outermost
  // device pixels may show the sunken edge: those are left out.
  const shot = decodePng(Buffer.from(await page.screenshot({type: 'png'})));
  const left = Math.round(laid.canvas.left * n), top = Math.round(laid.canvas.top * n);
  const fits = left >= 1 && top >= 1 && left + canvas.width < shot.width && top + canvas.height < shot.height;
  if (check(fits, `${screen.name}: the view at (${left}, ${top}) lies outside the ${shot.width} × ${shot.height} screenshot`)) {
    let shown = Infinity;
    for (const dy of [-1, 0, 1]) {
      for (const dx of [-1, 0, 1])
        shown = Math.min(shown, blends(shot, left + dx, top + dy, canvas.width, canvas.height, title, scale, 1));
    }
    check(shown === 0, `${screen.name}: on the screenshot ${shown} of the view's device pixels are blends, no view pixel's colour`);
  }
  await page.close();
  return errors;
}

async function pressAlt(page, letter) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(letter);
  await page.keyboard.up('Alt');
}

async function menuOpen(page, after) {
  await waitFor(page, `a menu to open after ${after}`, () => !!document.querySelector('.zk-popup:not([hidden])'));
}

async function aboutOpen(page) {
  await pressAlt(page, 'h');
  await menuOpen(page, 'Alt+H');
  await page.keyboard.press('a');
  await waitFor(page, 'the About box to open', () => !!document.querySelector('.zk-overlay:not([hidden]) .zk-dialog'));
}

const cases = {
  async fit(browser, url) {
    const title = desktopTitle();
    const errors = [];
    // Firefox takes touch from its start, Chromium from each page.
    const touchBrowser = browserName === 'firefox' ? await launch(browserName, {touch: true}) : browser;
    try {
      for (const screen of kScreens)
        errors.push(...await checkScreen(screen.touch ? touchBrowser : browser, url, screen, title));
    } finally {
      if (touchBrowser !== browser) await touchBrowser.close();
    }
    return errors;
  },

  // Each way of closing a menu or the About box leaves the keyboard on the view, with its ring
  // shown after a key, and the next space bar moves the performance on. A menu opened after a
  // click beside the frame, which took the focus to the page, gives it to the view all the same.
  async focus(browser, url) {
    const {page, errors} = await openSite(browser, url, {seed: kSeed});
    await waitForAnnouncements(page, 1, 'the title screen', kStart);
    const beside = () => page.evaluate(() => ({x: 2, y: innerHeight - 2}));
    const ways = [
      {how: 'Escape from the menu Alt+G opened', byKey: true,
       run: async () => { await pressAlt(page, 'g'); await menuOpen(page, 'Alt+G'); await page.keyboard.press('Escape'); }},
      {how: 'Escape from the menu a click opened', byKey: true,
       run: async () => {
         await page.click('.zk-menu:nth-child(2) .zk-menu-title');
         await menuOpen(page, 'a click on its title');
         await page.keyboard.press('Escape');
       }},
      {how: 'a second click on the open menu\'s title', byKey: false,
       run: async () => {
         await page.click('.zk-menu:nth-child(1) .zk-menu-title');
         await menuOpen(page, 'a click on its title');
         await page.click('.zk-menu:nth-child(1) .zk-menu-title');
       }},
      {how: 'Escape from a menu opened after a click beside the frame', byKey: true,
       run: async () => {
         const at = await beside();
         await page.mouse.click(at.x, at.y);
         await pressAlt(page, 'g');
         await menuOpen(page, 'Alt+G');
         await page.keyboard.press('Escape');
       }},
      {how: 'Escape from the About box', byKey: true,
       run: async () => { await aboutOpen(page); await page.keyboard.press('Escape'); }},
      {how: 'the About box\'s close box, opened after a click beside the frame', byKey: false,
       run: async () => {
         const at = await beside();
         await page.mouse.click(at.x, at.y);
         await aboutOpen(page);
         await page.click('.zk-dialog .zk-close');
       }},
    ];
    let shown = 1;
    for (const way of ways) {
      await way.run();
      await waitFor(page, `the menus and the About box to close after ${way.how}`,
                    () => !document.querySelector('.zk-popup:not([hidden]), .zk-overlay:not([hidden])'));
      const focus = await page.evaluate(() => {
        const f = document.activeElement;
        const s = getComputedStyle(f);
        return {view: f.matches('canvas.zk-view'), what: `${f.tagName}.${f.className}`,
                ring: f.matches(':focus-visible') && s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0};
      });
      check(focus.view, `after ${way.how} the keyboard focus is on ${focus.what}, not on the view`);
      if (way.byKey) check(focus.ring, `after ${way.how} the view shows no focus ring`);
      await page.keyboard.press(space);
      ++shown;
      await waitForAnnouncements(page, shown, `the next screen after the space bar that followed ${way.how}`, kWait + kReveal);
      const said = await page.evaluate(() => window.__announcements.length);
      check(said === shown, `after ${way.how} the space bar made ${said - shown + 1} screens, not one`);
    }
    return errors;
  },
};

await runCase(cases, caseName, browserName, siteFolder, failures);
