// The browser build's figures in headless Chromium and Firefox ESR, measured from the page's own
// clocks: navigation to the title on screen, press to presented, the reveal's length, the
// dissolve's frames, and the sizes of what the first load fetches.
//
//   node bench/web.mjs SITE LOADS PERFORMANCES
//
// Prints the table in Markdown. The page is watched, not changed: the view's canvas is presented
// with drawImage, which is timed, and a requestAnimationFrame loop numbers the display frames.
// On a page load the same loop reads the view's pixels at every display frame: the title is on
// screen from the first frame whose pixels are those the view holds once the title has been
// announced, at the time that frame's callback ran.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {serveSite, launch, openSite, waitForAnnouncements, kBrowsers, kStart, kWait} from '../tests/web/harness.mjs';

const [siteFolder, loadsArg, performancesArg] = process.argv.slice(2);
const loads = +loadsArg || 11;
const performances = +performancesArg || 3;
const kFrame = 1000 / 60;
const kLatencyScreens = {1: 'move rules', 2: 'choice', 4: 'first step', 12: 'arrival', 13: 'game over'};

async function watch(page, {pixels} = {}) {
  await page.evaluateOnNewDocument((pixels) => {
    const bench = window.__bench = {presents: [], frames: [], keys: [], looks: []};
    // A cheap digest of the view's pixels, to find the first frame that looks as the last does.
    const look = () => {
      const view = document.querySelector('canvas.zk-view');
      if (!view || view.hidden || !view.width) return 0;
      const data = new Uint32Array(view.getContext('2d').getImageData(0, 0, view.width, view.height).data.buffer);
      let h = 2166136261;
      for (let i = 0; i < data.length; ++i) h = Math.imul(h ^ data[i], 16777619);
      return h >>> 0;
    };
    const draw = CanvasRenderingContext2D.prototype.drawImage;
    CanvasRenderingContext2D.prototype.drawImage = function(...args) {
      if (this.canvas.classList.contains('zk-view'))
        bench.presents.push({t: performance.now(), frame: bench.frames.length});
      return draw.apply(this, args);
    };
    // Each frame is timed when its callback runs: the time stamp it is given is the frame's
    // start, which can come before the key press or the present the frame shows.
    const tick = () => {
      bench.frames.push(performance.now());
      if (pixels) bench.looks.push({t: performance.now(), look: look()});
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    document.addEventListener('keydown', (e) => bench.keys.push(e.timeStamp), true);
  }, !!pixels);
}

// Navigation to the first display frame that shows the title: the page is loaded until the title
// is announced and a frame after its last present has been read, and the first frame that looked
// as that one did is the one the title came in.
async function titleLoad(context, url) {
  const page = await context.newPage();
  await watch(page, {pixels: true});
  await openSiteOn(page, url);
  await waitForAnnouncements(page, 1, 'the title screen', kStart);
  await page.waitForFunction(() => {
    const b = window.__bench;
    return b.presents.length && b.looks.length > b.presents[b.presents.length - 1].frame + 1;
  }, {polling: 'raf', timeout: kWait});
  const {shown, presented} = await page.evaluate(() => {
    const b = window.__bench;
    const last = b.looks[b.looks.length - 1].look;
    return {shown: b.looks.find((l) => l.look === last).t, presented: b.presents[b.presents.length - 1].t};
  });
  // A frame cannot show the title before the title has been presented.
  if (shown < presented) throw new Error(`the title's frame at ${shown} ms comes before its present at ${presented} ms`);
  await page.close();
  return shown;
}

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v.length ? (v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2) : NaN;
}
function percentile(values, p) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.min(v.length - 1, Math.ceil(p * v.length) - 1)];
}

// The display frame that first shows a present: the frame after the one it was drawn in.
function shownAt(bench, present) {
  return bench.frames[present.frame] ?? NaN;
}

async function measure(name, url) {
  const browser = await launch(name);
  // Without a cache: each load in a context of its own, with neither the HTTP cache nor the
  // service worker's. With it: after a first visit, once the service worker keeps the site.
  const cold = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();
    cold.push(await titleLoad(context, url));
    await context.close();
  }
  const context = await browser.createBrowserContext();
  const first = await context.newPage();
  await openSiteOn(first, url);
  await first.waitForFunction(async () => navigator.serviceWorker.controller && (await caches.keys()).length === 1,
                              {polling: 100, timeout: kStart});
  await first.close();
  const title = [];
  for (let i = 0; i < loads; ++i) title.push(await titleLoad(context, url));
  await context.close();
  const latency = Object.fromEntries(Object.keys(kLatencyScreens).map((s) => [s, []]));
  const reveals = [], dissolveFrames = [], dissolveLengths = [];
  const space = name === 'firefox' ? ' ' : 'Space';
  for (let run = 0; run < performances; ++run) {
    const page = await browser.newPage();
    await watch(page);
    await openSiteOn(page, url);
    await waitForAnnouncements(page, 1, 'the title screen', kStart);
    for (let screen = 1; screen <= 13; ++screen) {
      const before = await page.evaluate(() => window.__bench.presents.length);
      await page.keyboard.press(space);
      // The reveal paints for two and a half seconds before it is announced.
      await waitForAnnouncements(page, screen + 1, `screen ${screen}`, kWait + 2500);
      await page.waitForFunction(() => {
        const b = window.__bench;
        return b.frames.length > b.presents[b.presents.length - 1].frame;
      }, {polling: 'raf'});
      const b = await page.evaluate(() => window.__bench);
      const pressed = b.keys[b.keys.length - 1];
      const mine = b.presents.slice(before);
      if (kLatencyScreens[screen]) latency[screen].push(shownAt(b, mine[mine.length - 1]) - pressed);
      if (screen === 3) reveals.push(mine[mine.length - 1].t - mine[0].t);
      if (screen >= 5 && screen <= 11) {
        // The first present shows the board and the name; each later one more of the dissolve.
        dissolveFrames.push(new Set(mine.slice(1).map((p) => p.frame)).size);
        dissolveLengths.push(mine[mine.length - 1].t - mine[0].t);
      }
    }
    await page.close();
  }
  await browser.close();
  return {title, cold, latency, reveals, dissolveFrames, dissolveLengths};
}

async function openSiteOn(page, url) {
  await page.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
  await page.evaluateOnNewDocument(() => {
    window.__announcements = [];
    document.addEventListener('DOMContentLoaded', () => {
      const live = document.getElementById('zk-live');
      new MutationObserver(() => { if (live.textContent) window.__announcements.push(live.textContent); })
        .observe(live, {childList: true, subtree: true, characterData: true});
    });
  });
  await page.goto(url, {waitUntil: 'load'});
}

// What the first load fetches before the title: the page, its style, the program and the
// caption's icon with the favicon.
const kFirstLoad = ['index.html', 'zenkaro.css', 'zenkaro.js', 'zenkaro.wasm', 'icons/16.png', 'favicon.ico'];
function sizes(folder) {
  const out = {};
  for (const file of kFirstLoad) {
    const bytes = fs.readFileSync(path.join(folder, file));
    out[file] = {raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length};
  }
  return out;
}

const ms = (v) => `${v.toFixed(1)} ms`;
const kb = (v) => `${(v / 1024).toFixed(1)} KiB`;
const yes = (ok) => (ok ? 'yes' : '**no**');

const site = await serveSite(siteFolder);
const results = {};
for (const name of Object.keys(kBrowsers)) {
  if (fs.existsSync(kBrowsers[name].executablePath)) results[name] = await measure(name, site.url);
}
site.close();

const rows = [];
for (const [name, r] of Object.entries(results)) {
  const t = median(r.title);
  rows.push(`| ${name}: navigation → first frame showing the title, with the site kept, median / max | ${ms(t)} / ${ms(Math.max(...r.title))} | ≤ 100 ms | ${yes(t <= 100)} |`);
  rows.push(`| ${name}: navigation → first frame showing the title, without a cache, median / max | ${ms(median(r.cold))} / ${ms(Math.max(...r.cold))} | — | — |`);
  for (const [screen, label] of Object.entries(kLatencyScreens)) {
    const v = r.latency[screen];
    const p95 = percentile(v, 0.95);
    rows.push(`| ${name}: press → presented on screen, screen ${screen} (${label}): median / p95 | ${ms(median(v))} / ${ms(p95)} | ≤ 1 frame (16.7 ms) | ${yes(p95 <= kFrame + 0.5)} |`);
  }
  const reveal = median(r.reveals);
  rows.push(`| ${name}: the reveal, first cards → last card, median / max | ${ms(reveal)} / ${ms(Math.max(...r.reveals))} | 2500 ms ± 2 % | ${yes(Math.abs(reveal - 2500) <= 50)} |`);
  const frames = median(r.dissolveFrames);
  rows.push(`| ${name}: display frames showing a dissolve, median (min–max) | ${frames} (${Math.min(...r.dissolveFrames)}–${Math.max(...r.dissolveFrames)}) | 50 | ${yes(frames === 50)} |`);
  rows.push(`| ${name}: a dissolve's length, median | ${ms(median(r.dissolveLengths))} | — | — |`);
}
const s = sizes(siteFolder);
const total = kFirstLoad.reduce((sum, file) => sum + s[file].gzip, 0);
rows.push(`| zenkaro.wasm, raw / gzipped | ${kb(s['zenkaro.wasm'].raw)} / ${kb(s['zenkaro.wasm'].gzip)} | — | — |`);
rows.push(`| zenkaro.js, raw / gzipped | ${kb(s['zenkaro.js'].raw)} / ${kb(s['zenkaro.js'].gzip)} | — | — |`);
rows.push(`| index.html, zenkaro.css, the caption's icon and the favicon, gzipped | ${kb(total - s['zenkaro.wasm'].gzip - s['zenkaro.js'].gzip)} | — | — |`);
rows.push(`| the first load, gzipped in all | ${kb(total)} (${(total / 1000).toFixed(1)} KB) | ≤ 60 KB | ${yes(total <= 60 * 1000)} |`);
console.log(`| figure | measured | goal | met? |\n|---|---|---|---|\n${rows.join('\n')}`);
