// What the browser tests share: a static server for the built site, Debian's browsers started
// headless through puppeteer-core, and waits on what the page does, never on the clock, each
// named so that one that runs out says what it waited for.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import puppeteer from 'puppeteer-core';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.png': 'image/png', '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json', '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8',
};

// Serves the folder on a free port of 127.0.0.1; only files inside it, never above it. A script
// given as inject runs in the page before any of its own, for a driver that cannot add one.
export async function serveSite(folder, {inject} = {}) {
  const root = fs.realpathSync(folder);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const wanted = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    const file = url.pathname.endsWith('/') ? path.join(wanted, 'index.html') : wanted;
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                             'Cache-Control': 'no-store'});
    if (inject && path.basename(file) === 'index.html') {
      response.end(fs.readFileSync(file, 'utf-8').replace('<head>', () => `<head>\n<script>${inject}</script>`));
      return;
    }
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  // Closing ends the connections a browser keeps open too, so that the site is gone at once.
  const close = () => new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
  return {url: `http://127.0.0.1:${server.address().port}/`, close};
}

export const kBrowsers = {
  chromium: {browser: 'chrome', executablePath: '/usr/bin/chromium'},
  firefox: {browser: 'firefox', executablePath: '/usr/bin/firefox-esr'},
};

// Ends the test as skipped (77) when the browser is not installed.
export function skipUnlessInstalled(name) {
  if (!fs.existsSync(kBrowsers[name].executablePath)) {
    console.log(`skipped: ${kBrowsers[name].executablePath} is not installed`);
    process.exit(77);
  }
}

// A headless browser with a profile of its own, which goes with it; a case may add arguments of
// its own and give it an environment other than the test's. With touch, Firefox takes its
// pointer for a touch screen's, which the page's media queries then see; Chromium learns of touch
// from each page's viewport (openSite), as Firefox cannot. For a screen reader, the browser shows
// its window on the display and gives the accessibility bus its page, which Chromium does only
// when told and Firefox when the desktop asks for it (GNOME_ACCESSIBILITY).
export async function launch(name, {touch, screenReader = false, args = [], env = process.env} = {}) {
  const which = kBrowsers[name];
  const common = name === 'chromium'
    ? ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none', '--force-device-scale-factor=1']
    : [];
  if (screenReader && name === 'chromium') common.push('--force-renderer-accessibility');
  const extraPrefsFirefox = touch ? {'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1} : {};
  const environment = screenReader ? {...env, GNOME_ACCESSIBILITY: '1'} : env;
  return puppeteer.launch({...which, headless: !screenReader, args: [...common, ...args], extraPrefsFirefox,
                           env: environment, protocolTimeout: 30000});
}

// How long a wait for the page's answer to input may take, on a machine whose cores are busy.
export const kWait = 5000;
// How long the page may take to start: to fetch and compile its WebAssembly and paint the title.
export const kStart = 10000;

// What puppeteer's wait, given ms to run, gives; when it runs out, an error that says what it
// waited for in place of puppeteer's own, which names nothing.
async function named(what, ms, wait) {
  try {
    return await wait;
  } catch (error) {
    if (error && error.name === 'TimeoutError') throw new Error(`timed out after ${ms / 1000} s waiting for ${what}`);
    throw error;
  }
}

// Waits until fn, run in the page with args, returns something true.
export async function waitFor(page, what, fn, ms = kWait, ...args) {
  return named(what, ms, page.waitForFunction(fn, {timeout: ms, polling: 'raf'}, ...args));
}

// What openSite runs in the page before the program: the clock stopped in the start second, the
// announcements and the display frames counted (see there). It runs in the page, so it uses
// nothing from here.
export function watchPage(startSecond) {
  if (startSecond !== undefined) Date.now = () => startSecond * 1000 + 500;
  window.__announcements = [];
  window.__announcedAt = [];
  window.__frames = 0;
  const countFrame = () => { ++window.__frames; requestAnimationFrame(countFrame); };
  requestAnimationFrame(countFrame);
  document.addEventListener('DOMContentLoaded', () => {
    const live = document.getElementById('zk-live');
    new MutationObserver(() => {
      if (!live.textContent) return;
      window.__announcements.push(live.textContent);
      window.__announcedAt.push(window.__frames);
    }).observe(live, {childList: true, subtree: true, characterData: true});
  });
}

// The errors that stopped a script in any page the case opened, with their stacks: a case that
// then fails by waiting in vain says what stopped the page.
const stops = [];

// Opens the site in a new page that records every console error and page error. Before the
// program starts, the page's clock is stopped in the middle of the start second, so that the
// performance is the one that second gives however long the page takes to start: on a loaded
// machine a browser can take more than a second to reach the program's seeding, and a clock
// that ran on from the second's start then gave the next second's performance. Only the C
// library's time() reads this clock; the program's pauses use timers. A watcher counts the live
// region's announcements from the moment the page is parsed: the live region is part of the page
// itself, and the program makes its first announcement only after its WebAssembly has loaded.
// The page counts its display frames in window.__frames, and notes with each announcement the
// frame it came in. A page made beforehand, to be set up before it loads, may be given, and a
// case's own prepare(page) runs before the page loads.
export async function openSite(browser, url, {seed, viewport, touch, page: given, prepare} = {}) {
  const page = given || await browser.newPage();
  page.setDefaultTimeout(kWait);
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => {
    errors.push(String(error));
    stops.push(String(error && error.stack || error));
  });
  await page.setViewport(viewport || {width: 800, height: 600, deviceScaleFactor: 1,
                                      hasTouch: !!touch, isMobile: !!touch});
  await page.evaluateOnNewDocument(watchPage, seed);
  if (prepare) await prepare(page);
  await named('the page to load', kStart, page.goto(url, {waitUntil: 'load', timeout: kStart}));
  return {page, errors};
}

// Waits until the page has made this many announcements, that is, painted that many screens;
// what names the screen waited for. On running out, says what the page announced meanwhile.
export async function waitForAnnouncements(page, count, what, ms = kWait) {
  try {
    await waitFor(page, `${what} (announcement ${count})`, (n) => window.__announcements.length >= n, ms, count);
  } catch (error) {
    const said = await page.evaluate(() => window.__announcements.map((a) => a.slice(0, 12)));
    throw new Error(`${error.message}; the page announced ${JSON.stringify(said)}`);
  }
  return page.evaluate(() => window.__announcements.slice());
}

// The program's view, in its own pixels.
export const kView = {width: 320, height: 420};

// The view's canvas as 0xRRGGBB numbers, row by row, in the device pixels it holds.
export async function grabCanvas(page) {
  return page.evaluate(() => {
    const canvas = document.querySelector('canvas.zk-view');
    const ctx = canvas.getContext('2d');
    const data = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
    const pixels = new Array(canvas.width * canvas.height);
    for (let i = 0; i < pixels.length; ++i)
      pixels[i] = (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2];
    return {width: canvas.width, height: canvas.height, pixels};
  });
}

// The view's own pixels as 0xRRGGBB numbers, row by row: each read from the canvas at the device
// pixel under its centre, however large the page has made the view. It runs in the page, by any
// driver, so it names the view's size itself.
export function viewPixels() {
  const view = {width: 320, height: 420};
  const canvas = document.querySelector('canvas.zk-view');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const sx = canvas.width / view.width, sy = canvas.height / view.height;
  const pixels = new Array(view.width * view.height);
  for (let y = 0; y < view.height; ++y) {
    for (let x = 0; x < view.width; ++x) {
      const i = 4 * (Math.floor((y + 0.5) * sy) * canvas.width + Math.floor((x + 0.5) * sx));
      pixels[y * view.width + x] = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    }
  }
  return {...view, pixels};
}

export async function grabView(page) {
  return page.evaluate(viewPixels);
}

// A binary PPM file's pixels as 0xRRGGBB numbers, row by row.
export function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.subarray(0, 64).toString('latin1').match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header) throw new Error(`${file} is not a binary PPM`);
  const width = +header[1], height = +header[2];
  const pixels = new Array(width * height);
  for (let i = 0, at = header[0].length; i < pixels.length; ++i, at += 3)
    pixels[i] = (bytes[at] << 16) | (bytes[at + 1] << 8) | bytes[at + 2];
  return {width, height, pixels};
}

// The pixels that differ between two pictures of the same size, with a few of them to show.
export function differences(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    return {count: Infinity, shown: [`${a.width}×${a.height} against ${b.width}×${b.height}`]};
  let count = 0;
  const shown = [];
  for (let i = 0; i < a.pixels.length; ++i) {
    if (a.pixels[i] !== b.pixels[i]) {
      if (shown.length < 5)
        shown.push(`(${i % a.width}, ${Math.floor(i / a.width)}) ${a.pixels[i].toString(16)} for ${b.pixels[i].toString(16)}`);
      ++count;
    }
  }
  return {count, shown};
}

// A check that adds its message to failures when its condition is false, and gives the condition.
export function checkInto(failures) {
  return (condition, message) => {
    if (!condition) failures.push(message);
    return condition;
  };
}

// Runs the named case of cases, which gives the errors its pages' consoles had, in the browser
// against the site, and exits: 0 when it passed, 1 when failures holds anything, the case's own
// checks, an error it threw or its pages' errors.
export async function runCase(cases, caseName, browserName, siteFolder, failures) {
  const site = await serveSite(siteFolder);
  const browser = await launch(browserName);
  try {
    const errors = await cases[caseName](browser, site.url);
    if (errors.length) failures.push(`the page's console has errors: ${errors.join(' | ')}`);
  } catch (error) {
    failures.push(String(error && error.stack || error));
    if (stops.length) failures.push(`before that, the page stopped: ${stops.join('\n  ')}`);
  } finally {
    await browser.close();
    await site.close();
  }
  if (failures.length) {
    console.log(`${caseName} in ${browserName} failed:\n  ${failures.join('\n  ')}`);
    process.exit(1);
  }
  console.log(`${caseName} in ${browserName}: passed`);
}

// The start second of the cases' performances, and how many screens one has.
export const kSeed = 1766588400;
export const kScreens = 14;
// The reveal paints for five pauses of half a second before it is announced.
export const kReveal = 5 * 500;
// The game-over text is drawn at 32 pixels, where the browser draws the glyphs' outlines
// antialiased and the desktop aliased with hinting: only its edges may differ.
const kGameOver = 13;
const kGameOverText = {left: 0, top: 70, right: 320, bottom: 110};
const kGameOverEdgePixels = 400;

// The desktop build's screens of the performance that the second gives, made by the
// DESKTOP_SCREENS program.
export function desktopScreensFor(desktopScreens, seed) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zenkaro-screens-'));
  execFileSync(desktopScreens, [String(seed), folder],
               {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}, stdio: 'inherit'});
  const screens = [];
  for (let s = 0; s < kScreens; ++s)
    screens.push(readPpm(path.join(folder, `screen-${String(s).padStart(2, '0')}.ppm`)));
  fs.rmSync(folder, {recursive: true});
  return screens;
}

// What is wrong with the view against the desktop's screen, or nothing; on the game-over screen
// the text's edges may differ, and nothing else.
export function screenMismatch(got, want, screen) {
  const d = differences(got, want);
  if (screen !== kGameOver)
    return d.count === 0 ? null : `screen ${screen}: ${d.count} pixels differ from the desktop's: ${d.shown.join('; ')}`;
  let outside = 0, inside = 0;
  for (let i = 0; i < got.pixels.length; ++i) {
    if (got.pixels[i] === want.pixels[i]) continue;
    const x = i % got.width, y = Math.floor(i / got.width);
    const inText = x >= kGameOverText.left && x < kGameOverText.right && y >= kGameOverText.top && y < kGameOverText.bottom;
    if (inText) ++inside; else ++outside;
  }
  if (outside) return `game over: ${outside} pixels differ outside the text`;
  if (inside > kGameOverEdgePixels) return `game over: ${inside} pixels of the text differ, more than its edges`;
  return null;
}
