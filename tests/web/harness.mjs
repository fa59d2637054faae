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

// A headless browser with a profile of its own, which goes with it.
export async function launch(name) {
  const which = kBrowsers[name];
  const args = name === 'chromium'
    ? ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none', '--force-device-scale-factor=1']
    : [];
  return puppeteer.launch({...which, headless: true, args, protocolTimeout: 30000});
}

// Runs a case in a new browser against the site served from its folder, and ends the test: a
// case is given the browser and the site's address, adds to failures what it finds wrong, and
// returns the errors of its pages' consoles, which fail it too. Exits 0 when the case passed and 1
// when it failed, saying why.
export async function runCase(run, caseName, browserName, siteFolder, failures) {
  const site = await serveSite(siteFolder);
  const browser = await launch(browserName);
  try {
    const errors = await run(browser, site.url);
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

// The view's pixels as 0xRRGGBB numbers, row by row.
export async function grabView(page) {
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
