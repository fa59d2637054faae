// What the browser tests share: a static server for the built site, Debian's browsers started
// headless through puppeteer-core, and waits on what the page does, never on the clock, each
// named so that one that runs out says what it waited for.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.png': 'image/png', '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
};

// Serves the folder on a free port of 127.0.0.1; only files inside it, never above it.
export async function serveSite(folder) {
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

// A headless browser with a profile of its own, which goes with it. With touch, Firefox takes its
// pointer for a touch screen's, which the page's media queries then see; Chromium learns of touch
// from each page's viewport (openSite), as Firefox cannot. For a screen reader, the browser shows
// its window on the display and gives the accessibility bus its page, which Chromium does only
// when told and Firefox when the desktop asks for it (GNOME_ACCESSIBILITY).
export async function launch(name, {touch, screenReader = false} = {}) {
  const which = kBrowsers[name];
  const args = name === 'chromium'
    ? ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none', '--force-device-scale-factor=1']
    : [];
  if (screenReader && name === 'chromium') args.push('--force-renderer-accessibility');
  const extraPrefsFirefox = touch ? {'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1} : {};
  const env = screenReader ? {...process.env, GNOME_ACCESSIBILITY: '1'} : process.env;
  return puppeteer.launch({...which, headless: !screenReader, args, extraPrefsFirefox, env, protocolTimeout: 30000});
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

// Opens the site in a new page that records every console error and page error. Before the
// program starts, the page's clock is stopped in the middle of the start second, so that the
// performance is the one that second gives however long the page takes to start: on a loaded
// machine a browser can take more than a second to reach the program's seeding, and a clock
// that ran on from the second's start then gave the next second's performance. Only the C
// library's time() reads this clock; the program's pauses use timers. A watcher counts the live
// region's announcements from the moment the page is parsed: the live region is part of the page
// itself, and the program makes its first announcement only after its WebAssembly has loaded.
// The page counts its display frames in window.__frames, and notes with each announcement the
// frame it came in. A page made beforehand, to be set up before it loads, may be given.
export async function openSite(browser, url, {seed, viewport, touch, page: given} = {}) {
  const page = given || await browser.newPage();
  page.setDefaultTimeout(kWait);
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.setViewport(viewport || {width: 800, height: 600, deviceScaleFactor: 1,
                                      hasTouch: !!touch, isMobile: !!touch});
  await page.evaluateOnNewDocument((startSecond) => {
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
  }, seed);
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
// pixel under its centre, however large the page has made the view.
export async function grabView(page) {
  const canvas = await grabCanvas(page);
  const sx = canvas.width / kView.width, sy = canvas.height / kView.height;
  const pixels = new Array(kView.width * kView.height);
  for (let y = 0; y < kView.height; ++y) {
    for (let x = 0; x < kView.width; ++x)
      pixels[y * kView.width + x] = canvas.pixels[Math.floor((y + 0.5) * sy) * canvas.width + Math.floor((x + 0.5) * sx)];
  }
  return {...kView, pixels};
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

// A test in a browser that is not installed is skipped: exits 77.
export function skipUnlessInstalled(browserName) {
  if (!fs.existsSync(kBrowsers[browserName].executablePath)) {
    console.log(`skipped: ${kBrowsers[browserName].executablePath} is not installed`);
    process.exit(77);
  }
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
