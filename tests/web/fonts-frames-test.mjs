// The site's texts on a machine without a Chinese face, and the dissolve's pace where the browser
// draws frames as fast as it can, in Debian's Chromium or Firefox ESR, headless:
//   node fonts-frames-test.mjs CASE BROWSER SITE DESKTOP_SCREENS
// CASE is nofont or framerate. Every case fails on any error in the page's console. Exits 0 when
// the case passed, 1 when it failed, 77 when the browser is missing.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {serveSite, launch, openSite, waitFor, waitForAnnouncements, grabView, differences,
        desktopScreensFor, screenMismatch, skipUnlessInstalled, checkInto, kReveal, kScreens, kSeed,
        kStart, kWait} from './harness.mjs';

const [caseName, browserName, siteFolder, desktopScreens] = process.argv.slice(2);
const kFontFile = 'fonts/zenkaro-song.woff2';
// The shortest pause, one refresh of a 60 Hz screen (kAfxMinimumFrame in platform/room/
// EventLoop.h), less the jitter of frames' time stamps that a pause allows (page/Waits.js).
const kMinimumFrame = 16.667 - 1;
const kDissolvePauses = 50;

skipUnlessInstalled(browserName);

const failures = [];
const check = checkInto(failures);

const space = browserName === 'firefox' ? ' ' : 'Space';
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zenkaro-fonts-'));

// A fontconfig configuration that knows only the Latin DejaVu faces: a machine without any
// Chinese face, for the browser alone.
function latinOnlyFonts() {
  const file = path.join(scratch, 'fonts.conf');
  fs.writeFileSync(file, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${path.join(scratch, 'fontconfig-cache')}</cachedir>
</fontconfig>
`);
  return {...process.env, FONTCONFIG_FILE: file};
}

// The characters that the site's font has, read from its character map with fonttools, which
// ./setup web installs for Debian's Python.
function fontCharacters(file) {
  const script = 'import sys\nfrom fontTools.ttLib import TTFont\n' +
    'print("".join(chr(c) for c in TTFont(sys.argv[1]).getBestCmap()))';
  return new Set(execFileSync('/usr/bin/python3', ['-c', script, file], {encoding: 'utf-8'}).replace(/\n$/, ''));
}

// Every text the page draws on a canvas, noted as it is drawn, and what the page measured, drew or
// put on the page before the site's face had loaded: a text measured or drawn in another face
// would show boxes, or keep their sizes.
async function noteCanvasTexts(page) {
  await page.evaluateOnNewDocument(() => {
    window.__drawnTexts = [];
    window.__beforeFont = [];
    const fontLoaded = () => [...document.fonts].some((f) => f.family.replace(/"/g, '') === 'Zenkaro Song' && f.status === 'loaded');
    const note = (what) => { if (!fontLoaded() && !window.__beforeFont.includes(what)) window.__beforeFont.push(what); };
    const context = CanvasRenderingContext2D.prototype;
    const {fillText, measureText} = context;
    context.fillText = function(text, ...rest) {
      note('a text drawn on a canvas');
      window.__drawnTexts.push(String(text));
      return fillText.call(this, text, ...rest);
    };
    context.measureText = function(...args) {
      note('a text measured');
      return measureText.apply(this, args);
    };
    document.addEventListener('DOMContentLoaded', () => {
      new MutationObserver(() => note('the frame')).observe(document.getElementById('zk-app'), {childList: true});
    });
  });
}

// A whole performance with the About box opened on its last screen: each screen, a picture of
// the frame and of the About box, and the texts the page showed in its Song face.
async function playCourse(browser, url, where) {
  const {page, errors} = await openSite(browser, url, {seed: kSeed, prepare: noteCanvasTexts});
  const screens = [];
  for (let screen = 0; screen < kScreens; ++screen) {
    if (screen) await page.keyboard.press(space);
    await waitForAnnouncements(page, screen + 1, `screen ${screen} ${where}`, screen ? kWait + kReveal : kStart);
    screens.push(await grabView(page));
  }
  const frame = await (await page.$('.zk-frame')).screenshot();
  await page.keyboard.down('Alt');
  await page.keyboard.press('h');
  await page.keyboard.up('Alt');
  await waitFor(page, `the Help menu to open ${where}`, () => !!document.querySelector('.zk-popup:not([hidden])'));
  await page.keyboard.press('a');
  await waitFor(page, `the About box to open ${where}`, () => !!document.querySelector('.zk-overlay:not([hidden]) .zk-dialog'));
  const about = await (await page.$('.zk-dialog')).screenshot();
  const shown = await page.evaluate((file) => ({
    texts: [...window.__drawnTexts, document.getElementById('zk-ended').textContent,
            ...[...document.querySelectorAll('.zk-title, .zk-menu-title, .zk-item, .zk-static, .zk-button')]
              .map((e) => e.textContent)],
    beforeFont: window.__beforeFont,
    fetched: performance.getEntriesByType('resource').some((r) => r.name.endsWith(file)),
  }), kFontFile);
  await page.close();
  return {screens, frame, about, ...shown, errors};
}

// The site as it is but for its font, which is missing.
function siteWithoutFont() {
  const folder = path.join(scratch, 'site-without-font');
  fs.cpSync(siteFolder, folder, {recursive: true});
  fs.rmSync(path.join(folder, kFontFile));
  return folder;
}

async function playIn(url, env, where) {
  const browser = await launch(browserName, {env});
  try {
    return await playCourse(browser, url, where);
  } finally {
    await browser.close();
  }
}

const cases = {
  // With the machine's Song face the page fetches no font and draws as the desktop does. With no
  // Chinese face at all it fetches the site's before it draws any text, which has every
  // character that the performance shows, and the screens, the frame and the About box then look
  // unlike those of the same site without its font, whose texts are boxes.
  async nofont(url) {
    const want = desktopScreensFor(desktopScreens, kSeed);
    const local = await playIn(url, undefined, 'with the machine\'s Song face');
    check(!local.fetched, `the page fetched ${kFontFile} on a machine that has its own Song face`);
    local.screens.forEach((got, screen) => {
      const wrong = screenMismatch(got, want[screen], screen);
      check(!wrong, `with the machine's Song face, ${wrong}`);
    });
    const latin = latinOnlyFonts();
    const none = await playIn(url, latin, 'with no Chinese face');
    check(none.fetched, `the page did not fetch ${kFontFile} on a machine without a Chinese face`);
    check(none.beforeFont.length === 0, `before the site's face had loaded the page showed ${none.beforeFont.join(', ')}`);
    const has = fontCharacters(path.join(siteFolder, kFontFile));
    const missing = new Set([...none.texts.join('')].filter((c) => c >= ' ' && !has.has(c)));
    check(missing.size === 0, `${kFontFile} lacks characters that the page shows: ${[...missing].map((c) => `${c} U+${c.codePointAt(0).toString(16).toUpperCase()}`).join(', ')}`);
    const withoutFont = await serveSite(siteWithoutFont());
    let boxes;
    try {
      boxes = await playIn(withoutFont.url, latin, 'with no Chinese face nor the site\'s font');
    } finally {
      withoutFont.close();
    }
    none.screens.forEach((got, screen) => {
      if (differences(boxes.screens[screen], want[screen]).count === 0) return;
      check(differences(got, boxes.screens[screen]).count > 0,
            `screen ${screen} without a Chinese face is drawn as it is with no font at all: its texts are boxes`);
    });
    check(!none.frame.equals(boxes.frame), 'the frame\'s caption and menus are drawn as boxes without a Chinese face');
    check(!none.about.equals(boxes.about), 'the About box\'s texts are drawn as boxes without a Chinese face');
    return [...local.errors, ...none.errors];
  },

  // Where the browser does not wait for the screen, its frames come faster than 60 a second; the
  // dissolve's fifty pauses still span at least fifty of the shortest frames, as at 60 Hz. They
  // are measured between the presents that begin and end them, in the page's own clock.
  async framerate(url) {
    const browser = await launch(browserName, {args: ['--disable-gpu-vsync', '--disable-frame-rate-limit']});
    try {
      const {page, errors} = await openSite(browser, url, {seed: kSeed});
      await waitForAnnouncements(page, 1, 'the title screen', kStart);
      for (let screen = 1; screen <= 4; ++screen) {
        await page.keyboard.press(space);
        await waitForAnnouncements(page, screen + 1, `screen ${screen}`, kWait + kReveal);
      }
      await page.evaluate(() => {
        window.__presents = [];
        const putImageData = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function(...args) {
          window.__presents.push({at: performance.now(), frame: window.__frames});
          return putImageData.apply(this, args);
        };
      });
      await page.keyboard.press(space);
      await waitForAnnouncements(page, 6, 'the first removal screen');
      const presents = await page.evaluate(() => window.__presents);
      check(presents.length > kDissolvePauses,
            `the removal screen was presented ${presents.length} times, not at each of the dissolve's ${kDissolvePauses} pauses`);
      const span = presents[presents.length - 1].at - presents[0].at;
      check(span >= kDissolvePauses * kMinimumFrame,
            `the dissolve's ${kDissolvePauses} pauses took ${span.toFixed(1)} ms, less than ${kDissolvePauses} frames of 60 Hz (${(kDissolvePauses * kMinimumFrame).toFixed(1)} ms)`);
      // How fast the frames came is for the reader: a loaded machine may slow them to 60 a second.
      const frames = presents[presents.length - 1].frame - presents[0].frame;
      console.log(`the dissolve took ${span.toFixed(1)} ms over ${frames} display frames, ${(frames / span * 1000).toFixed(0)} a second`);
      return errors;
    } finally {
      await browser.close();
    }
  },
};

const site = await serveSite(siteFolder);
try {
  const errors = await cases[caseName](site.url);
  check(errors.length === 0, `the page's console has errors: ${errors.join(' | ')}`);
} catch (error) {
  failures.push(String(error && error.stack || error));
} finally {
  site.close();
  fs.rmSync(scratch, {recursive: true, force: true});
}
if (failures.length) {
  console.log(`${caseName} in ${browserName} failed:\n  ${failures.join('\n  ')}`);
  process.exit(1);
}
console.log(`${caseName} in ${browserName}: passed`);
