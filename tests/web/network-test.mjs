// Browser tests of the site on a slow network, when the program cannot load, offline, when a new
// version is published, and of its icons, in Debian's Chromium or Firefox ESR, headless:
//   node network-test.mjs CASE BROWSER SITE
// CASE is slow, missing, file, nowasm, abouticon, offline, update or icons. Each case fails on any error in the
// page's console but the network's own report of the failure the case makes. Exits 0 when the
// case passed, 1 when it failed, 77 when the browser is missing.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {serveSite, openSite, waitFor, waitForAnnouncements, runCase, skipUnlessInstalled, checkInto,
        kStart} from './harness.mjs';

const [caseName, browserName, siteFolder] = process.argv.slice(2);

skipUnlessInstalled(browserName);

const failures = [];
const check = checkInto(failures);

// A copy of the site that a case may change, in a folder that goes with the test.
function copyOfSite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zenkaro-site-'));
  fs.cpSync(siteFolder, folder, {recursive: true});
  return folder;
}

// The page's word when the program cannot start: the loading line, shown, with what it says.
async function failureShown(page, what, words) {
  await waitFor(page, `the page to say that ${what}`,
                () => document.getElementById('zk-loading').dataset.failed === 'true', kStart);
  const said = await page.evaluate(() => {
    const line = document.getElementById('zk-loading');
    return {text: line.textContent, shown: !line.hidden && line.getBoundingClientRect().height > 0,
            windows: document.getElementById('zk-app').childElementCount};
  });
  check(said.shown, `the page's word that ${what} is not on screen`);
  for (const word of words) check(said.text.includes(word), `when ${what} the page says "${said.text}", without "${word}"`);
  check(said.windows === 0, `when ${what} the program's window was made all the same`);
}

// Until the page's service worker has kept the site and controls the page.
async function siteKept(page) {
  await waitFor(page, 'the service worker to keep the site and control the page', async () => {
    if (!navigator.serviceWorker.controller) return false;
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 0;
  }, kStart);
}

// Opens the About box by its keys and gives its icon's width once the icon has loaded or failed.
async function aboutIconShown(page, when) {
  await page.keyboard.down('Alt');
  await page.keyboard.press('h');
  await page.keyboard.up('Alt');
  await page.keyboard.press('a');
  await waitFor(page, `the About box to open ${when}`, () => !!document.querySelector('.zk-overlay:not([hidden]) .zk-dialog'));
  await waitFor(page, `the About box's icon to load ${when}`, () => {
    const icon = document.querySelector('.zk-overlay:not([hidden]) .zk-dialog img');
    return icon && icon.complete;
  });
  return page.evaluate(() => document.querySelector('.zk-overlay:not([hidden]) .zk-dialog img').naturalWidth);
}

const others = (errors, expected) => errors.filter((e) => !expected.test(e));

const cases = {
  // On a slow network the loading line is on screen before the style sheet and the program have
  // come, says how much of the program has come, and gives way to the title.
  async slow(browser, url) {
    const page = await browser.newPage();
    const errors = [];
    page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.emulateNetworkConditions({download: 50 * 1024, upload: 50 * 1024, latency: 2000});
    await page.evaluateOnNewDocument(() => {
      window.__progress = [];
      document.addEventListener('DOMContentLoaded', () => {
        const line = document.getElementById('zk-loading');
        new MutationObserver(() => window.__progress.push(line.textContent))
          .observe(line, {childList: true, characterData: true, subtree: true});
      });
    });
    await page.goto(url, {waitUntil: 'domcontentloaded', timeout: 60000});
    await waitFor(page, 'the first paint of the page on the slow network',
                  () => performance.getEntriesByType('paint').some((p) => p.name === 'first-contentful-paint'), 60000);
    const early = await page.evaluate(() => {
      const line = document.getElementById('zk-loading');
      const painted = performance.getEntriesByType('paint').find((p) => p.name === 'first-contentful-paint').startTime;
      const came = (file) => {
        const entry = performance.getEntriesByType('resource').find((r) => r.name.endsWith(file));
        return entry ? entry.responseEnd : null;
      };
      return {text: line.textContent, shown: !line.hidden && line.getBoundingClientRect().height > 0,
              painted, style: came('zenkaro.css'), wasm: came('zenkaro.wasm'),
              windows: document.getElementById('zk-app').childElementCount};
    });
    check(early.shown && early.text.startsWith('正在载入'), `the loading line is not on screen at first: "${early.text}"`);
    // A file not yet come has no entry, which the check counts as later than the paint.
    const before = (came) => came === null || early.painted < came;
    check(before(early.style) && before(early.wasm),
          `the page first painted at ${early.painted.toFixed(0)} ms, not before its style sheet (at ${early.style} ms) and the program (at ${early.wasm} ms) had come`);
    check(early.windows === 0, 'the program had made its window before the loading line was on screen');
    await waitFor(page, 'the program to show its window on the slow network',
                  () => !!document.querySelector('.zk-frame:not([hidden]) canvas.zk-view:not([hidden])'), 60000);
    const after = await page.evaluate(() => ({hidden: document.getElementById('zk-loading').hidden, progress: window.__progress}));
    check(after.progress.some((p) => /\d+ KB/.test(p)), `the loading line never said how much had come: ${JSON.stringify(after.progress.slice(0, 3))}`);
    check(after.hidden, 'the loading line stays on screen with the title');
    return errors;
  },

  async missing(browser) {
    const folder = copyOfSite();
    fs.rmSync(path.join(folder, 'zenkaro.wasm'));
    const site = await serveSite(folder);
    try {
      const {page, errors} = await openSite(browser, site.url);
      await failureShown(page, 'zenkaro.wasm is missing', ['无法下载', 'zenkaro.wasm', '404']);
      return others(errors, /404/);
    } finally {
      site.close();
      fs.rmSync(folder, {recursive: true});
    }
  },

  // Chromium blocks a file's fetches: the page names the way to open it. Firefox lets a page
  // opened as a file fetch the files beside it, and there the program starts.
  async file(browser) {
    const {page, errors} = await openSite(browser, `file://${path.resolve(siteFolder)}/index.html`);
    if (browserName === 'firefox') {
      await waitForAnnouncements(page, 1, 'the title screen of the page opened as a file', kStart);
      return errors;
    }
    await failureShown(page, 'the page was opened as a file', ['文件', './web', '网页服务器']);
    return others(errors, /net::ERR_FAILED|Access to fetch at 'file:.* from origin 'null' has been blocked/);
  },

  async nowasm(browser, url) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
    const errors = [];
    page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.goto(url, {waitUntil: 'load', timeout: kStart});
    await failureShown(page, 'WebAssembly is off', ['WebAssembly', '开启']);
    return errors;
  },

  // The About box's icon is loaded with the page: with the service worker passed by and the
  // server gone, the box opened later still shows it.
  async abouticon(browser) {
    const site = await serveSite(siteFolder);
    const page = await browser.newPage();
    await page.setBypassServiceWorker(true);
    const {errors} = await openSite(browser, site.url, {page});
    await waitForAnnouncements(page, 1, 'the title screen', kStart);
    await waitFor(page, "the About box's icon to load with the page",
                  () => [...document.images].some((image) => image.dataset.kept === 'icons/32.png' && image.complete));
    await site.close();
    await page.setOfflineMode(true);
    check(await aboutIconShown(page, 'with the server gone') === 32, "with the server gone the About box's icon is broken");
    return errors;
  },

  // After one visit the site starts with its server gone, and the About box shows its icon.
  async offline(browser) {
    const site = await serveSite(siteFolder);
    const {page, errors} = await openSite(browser, site.url);
    await waitForAnnouncements(page, 1, 'the title screen', kStart);
    await siteKept(page);
    await site.close();
    if (browserName === 'chromium') await page.setOfflineMode(true);
    await page.reload({waitUntil: 'load', timeout: kStart});
    await waitForAnnouncements(page, 1, 'the title screen after reloading offline', kStart);
    const width = await aboutIconShown(page, 'offline');
    check(width === 32, `offline the About box's icon is broken (${width} pixels wide)`);
    return errors;
  },

  // Every icon the page and the manifest declare holds the sizes declared for it, the favicon's
  // images read from its directory; the maskable one is opaque to its corners, which a mask cuts.
  async icons(browser, url) {
    const {page, errors} = await openSite(browser, url);
    await waitForAnnouncements(page, 1, 'the title screen', kStart);
    await waitFor(page, 'the manifest to be linked once the program has started',
                  () => !!document.querySelector('link[rel=manifest]'));
    const found = await page.evaluate(async () => {
      const declared = [...document.querySelectorAll('link[rel=icon][sizes]')]
        .map((link) => ({src: link.getAttribute('href'), sizes: link.getAttribute('sizes'), from: 'the page'}));
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      for (const icon of manifest.icons) declared.push({...icon, from: 'the manifest'});
      const held = async (icon) => {
        const bytes = new Uint8Array(await (await fetch(icon.src)).arrayBuffer());
        if (icon.src.endsWith('.ico')) {
          const sizes = [];
          for (let i = 0; i < bytes[4]; ++i) sizes.push(`${bytes[6 + 16 * i] || 256}x${bytes[7 + 16 * i] || 256}`);
          return {sizes: sizes.sort().join(' ')};
        }
        const image = await createImageBitmap(new Blob([bytes]));
        const canvas = new OffscreenCanvas(image.width, image.height);
        const ctx = canvas.getContext('2d');
        ctx.drawImage(image, 0, 0);
        return {sizes: `${image.width}x${image.height}`, cornerAlpha: ctx.getImageData(0, 0, 1, 1).data[3]};
      };
      const inOrder = (sizes) => sizes.split(/\s+/).sort().join(' ');
      return Promise.all(declared.map(async (icon) => ({...icon, ...(await held(icon)), declared: inOrder(icon.sizes)})));
    });
    for (const icon of found) {
      check(icon.sizes === icon.declared, `${icon.from} declares ${icon.src} as ${icon.declared}, but it holds ${icon.sizes}`);
      if ((icon.purpose || '').includes('maskable'))
        check(icon.cornerAlpha === 255, `the maskable icon ${icon.src} is transparent in its corner`);
    }
    const wanted = ['192x192', '512x512'];
    for (const size of wanted)
      check(found.some((icon) => icon.from === 'the manifest' && icon.sizes === size), `the manifest has no ${size} icon`);
    check(found.some((icon) => (icon.purpose || '').includes('maskable')), 'the manifest has no maskable icon');
    return errors;
  },

  // A published version takes over: its worker keeps it in a cache of its own, deletes the old
  // one, and the next load is the new version.
  async update(browser) {
    const folder = copyOfSite();
    const site = await serveSite(folder);
    try {
      const {page, errors} = await openSite(browser, site.url);
      await waitForAnnouncements(page, 1, 'the title screen', kStart);
      await siteKept(page);
      const [before] = await page.evaluate(() => caches.keys());
      const index = path.join(folder, 'index.html');
      fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<main id="zk-app">', '<main id="zk-app" data-published="again">'));
      const worker = path.join(folder, 'sw.js');
      fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/zenkaro-[0-9a-f]+/, 'zenkaro-0123456789abcdef'));
      await page.reload({waitUntil: 'load', timeout: kStart});
      await waitFor(page, 'the new version to take the place of the old', async () => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === 'zenkaro-0123456789abcdef';
      }, kStart);
      await page.reload({waitUntil: 'load', timeout: kStart});
      await waitForAnnouncements(page, 1, 'the title screen of the new version', kStart);
      const published = await page.evaluate(() => document.getElementById('zk-app').dataset.published);
      check(published === 'again', `the load after publishing is still the old version (cache ${before})`);
      return errors;
    } finally {
      site.close();
      fs.rmSync(folder, {recursive: true});
    }
  },
};

await runCase(cases, caseName, browserName, siteFolder, failures);
