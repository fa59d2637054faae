// A whole performance on the page in a browser on the display, heard through the screen reader
// Orca (orca-page.sh starts them):
//   node orca-page.mjs BROWSER SITE ORCA_DEBUG_FILE KEYS_FILE
// The keys are typed on the display, as a user types them, so that Orca hears each key before
// the page does: Orca's browse mode keeps some letters for itself and gives the page the rest.
// Each step waits for the page's answer and for what Orca says of it, then the next key; the line
// count of Orca's debug file when each key is typed goes to KEYS_FILE, for orca-page-speech.py.
// The About box comes after the third press, Exit after the last, each from its menu by Alt and
// the menus' letters.
import fs from 'node:fs';
import {execFileSync} from 'node:child_process';
import {serveSite, launch, openSite, waitFor, waitForAnnouncements, skipUnlessInstalled, kStart} from './harness.mjs';

const [browserName, siteFolder, orcaLog, keysFile] = process.argv.slice(2);
const kSeed = 1766588400;
// How long Orca may take to say what a key brings, on a machine whose cores are busy: the reveal
// paints for two and a half seconds before it announces its screen.
const kSpeech = 30000;

skipUnlessInstalled(browserName);

const orcaLines = () => fs.readFileSync(orcaLog, 'utf8').split('\n');

// How many of Orca's debug lines hold the text.
function orcaCount(text) {
  return orcaLines().filter((line) => line.includes(text)).length;
}

// Checks the condition until it holds, or fails after the deadline, naming what it waited for.
async function until(what, condition, ms = kSpeech) {
  const deadline = Date.now() + ms;
  while (!condition()) {
    if (Date.now() > deadline) {
      const tail = orcaLines().filter((line) => line.includes('SPEECH OUTPUT')).slice(-8);
      // What Orca made of the live region's events, which says why a message was not presented.
      const live = orcaLines().filter((line) => /live region|\[status bar/i.test(line)).slice(-8);
      throw new Error(`timed out after ${ms / 1000} s waiting for ${what}; Orca last said:\n    ${tail.join('\n    ')}` +
                      `\n  and of the live region:\n    ${live.join('\n    ')}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Orca marks the end of each live region message it has presented with this line.
const kLivePresented = '^^^^^ PRESENT LIVE REGION MESSAGE ^^^^^';
const said = (text) => orcaCount(`SPEECH OUTPUT: '${text}`);

// Types keys on the display (xdotool's arguments), writing down first where Orca's debug file is.
function type(...keys) {
  fs.appendFileSync(keysFile, `${orcaLines().length - 1}\n`);
  execFileSync('xdotool', keys);
}

// Alt and a letter as a hand types them: the letter is let go before Alt.
const altAnd = (letter) => type('keydown', 'alt', 'key', letter, 'keyup', 'alt');

// The browser's window has the keyboard on the display.
function browserActive() {
  try {
    return /^Vandrel - Zenkaro/.test(execFileSync('xdotool', ['getactivewindow', 'getwindowname'], {encoding: 'utf8'}));
  } catch {
    return false;
  }
}

let screens = 0;
// A press of the space bar, answered by the next screen, which the page announces and Orca
// presents from the live region.
async function press() {
  type('key', 'space');
  ++screens;
  await waitForAnnouncements(page, screens, `screen ${screens - 1}`, kSpeech);
  await until(`Orca to present the live region's message of screen ${screens - 1}`,
              () => orcaCount(kLivePresented) >= screens);
}

// Opens a menu by Alt and its letter; Orca says its item and turns to focus mode, in which the
// item's letter reaches the page.
async function openMenu(letter, item) {
  const focusMode = said('Focus mode'), spoken = said(item);
  altAnd(letter);
  await waitFor(page, `the menu of Alt+${letter} to open with its item focused`,
                () => !!document.activeElement && document.activeElement.matches('.zk-popup:not([hidden]) .zk-item'));
  await until(`Orca to say the menu item ${item}`, () => said(item) > spoken);
  await until(`Orca to turn to focus mode on the menu item ${item}`, () => said('Focus mode') > focusMode);
}

const site = await serveSite(siteFolder);
const browser = await launch(browserName, {screenReader: true});
let page, errors;
try {
  ({page, errors} = await openSite(browser, site.url, {seed: kSeed}));
  await until('the browser window to have the keyboard', browserActive, kStart);
  await waitForAnnouncements(page, ++screens, 'the title screen', kStart);
  await until("Orca to present the title screen's live region message", () => orcaCount(kLivePresented) >= 1);

  for (let n = 0; n < 3; ++n) await press();
  await openMenu('h', '关于 Zenkaro(A)');
  type('key', 'a');
  await waitFor(page, 'the About box to open after A', () => !!document.querySelector('.zk-overlay:not([hidden])'));
  await until('Orca to say the About box\'s button', () => said('确定 push button') > 0);
  const reveal = said('为了增加难度');
  type('key', 'Escape');
  await waitFor(page, 'the About box to close and the view to have the keys',
                () => !document.querySelector('.zk-overlay:not([hidden])') && document.activeElement.matches('canvas.zk-view'));
  await until('Orca to say the view\'s description again, the reveal', () => said('为了增加难度') > reveal);
  for (let n = 0; n < 10; ++n) await press();
  await openMenu('g', '退出(X)');
  type('key', 'x');
  await waitFor(page, 'the page to say that the performance has ended after Exit',
                () => !!document.querySelector('#zk-ended:not([hidden])'));
  await until('Orca to say that the performance has ended', () => said('表演已经结束') > 0);
  if (errors.length) throw new Error(`the page's console has errors: ${errors.join(' | ')}`);
} catch (error) {
  console.log(`the performance in ${browserName} under Orca failed:\n  ${error && error.stack || error}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  site.close();
}
