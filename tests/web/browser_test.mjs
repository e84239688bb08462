// The web build in a real browser: the distribution's headless Chromium loads build/web from localhost as a phone
// would (portrait, touch, 3 device pixels per CSS pixel), and a new player taps through the start and the first
// collection of the tutorial. The progress must outlast a reload, a second tab of the game must say the game is
// open elsewhere instead of running a second copy, and the console must stay free of errors throughout.
// Screenshots of the title and the market land in build/web-test/.
//
//   node tests/web/browser_test.mjs        (after `make web` and `npm ci` in tests/web; `make test` does all three)
import fs from 'node:fs';
import path from 'node:path';
import {
  repo, webDir, serve, launch, watchErrors, waitForFirstFrame, dump, tap, waitUntil, sleep,
} from './harness.mjs';

const shots = path.join(repo, 'build/web-test');
const S = 'Main/Canvas/SafeArea/';
const tutorialOk = `${S}Dialogs/TutrialDialog/Panel/OkButton`;

const failures = [];
let step = 0;
function check(ok, what, detail = '') {
  step += 1;
  console.log(`${ok ? 'ok' : 'FAILED'} ${step} - ${what}${detail ? `: ${detail}` : ''}`);
  if (!ok) failures.push(what);
  return ok;
}

const dialogUp = (d, name) => !!d && (d.dialogs || []).includes(`${S}Dialogs/${name}`);
const setting = (d, key) => d?.settings?.[key]?.value;
const progress = (d) => setting(d, 'tutrialNum') ?? 0;
// The belongings as stored: goods asset name -> units, for the kinds held.
function belongingsOf(d) {
  const stored = setting(d, 'DictSaveKey');
  if (!stored) return {};
  const { keys, values } = JSON.parse(stored);
  return Object.fromEntries(keys.map((k, i) => [k, values[i]]).filter(([, n]) => n > 0));
}

// Closes the tutorial's message window once it is up; the next message may follow in the same window at once.
async function read(page) {
  const message = `${S}Dialogs/TutrialDialog/Panel/Text`;
  const before = await waitUntil('the tutorial message', async () => {
    const d = await dump(page);
    return dialogUp(d, 'TutrialDialog') && d.texts[message];
  });
  await tap(page, tutorialOk);
  await waitUntil(`the tutorial message "${before}" to go`, async () => {
    const d = await dump(page);
    return !dialogUp(d, 'TutrialDialog') || d.texts[message] !== before;
  });
  await sleep(400);
}

async function tapAndSettle(page, objectPath, options) {
  await tap(page, objectPath, options);
  await sleep(600);
}

async function main() {
  if (!fs.existsSync(path.join(webDir, 'index.html'))) {
    console.error(`browser test: ${webDir}/index.html is missing: run make web first`);
    process.exit(1);
  }
  fs.mkdirSync(shots, { recursive: true });
  fs.rmSync(path.join(shots, 'failure.png'), { force: true });
  const server = await serve();
  const browser = await launch();
  const errors = watchErrors(browser.context);
  try {
    const page = browser.context.pages()[0] || await browser.context.newPage();
    await page.goto(server.url);
    const firstFrameMs = await waitForFirstFrame(page);
    check(firstFrameMs > 0, 'the title is drawn', `first frame after ${Math.round(firstFrameMs)} ms`);
    check((await dump(page)).scene === 'Title', 'the page opens on the title');
    check(await page.evaluate(() => window.isSecureContext), 'localhost is a secure context');
    await sleep(1000);
    await page.screenshot({ path: path.join(shots, 'title.png') });

    // The start, and the tutorial's first lesson: the collection tab, 新宿, the skip after its cover, the take.
    await tapAndSettle(page, 'Title/Canvas/StartButton');
    await waitUntil('the game scene', async () => (await dump(page))?.scene === 'Main');
    check(true, 'the start control opens the game scene');
    await read(page);
    await read(page);
    await tapAndSettle(page, `${S}Tabs/Hunting`, { mouse: true });
    await read(page);
    await tapAndSettle(page, `${S}Screens/Hunting/HuntingPlace/List/Content/Area0`);
    await tapAndSettle(page, `${S}Dialogs/AreaSelectDialog/Panel/YesButton`);
    let d = await dump(page);
    const countdown = d.texts[`${S}Screens/Hunting/Collection/InProgress/RemainingTime`];
    check(setting(d, 'currentArea') === 0 && /^残り/.test(countdown || ''), 'a collection in 新宿 is under way',
          countdown);
    await read(page);  // the lesson explains the skip once its cover is gone
    await tapAndSettle(page, `${S}Screens/Hunting/Collection/InProgress/SkipButton`);
    await tapAndSettle(page, `${S}Dialogs/SkipCollectDialog/Panel/YesButton`);
    await tapAndSettle(page, `${S}Screens/Hunting/Collection/Completed/GetItemButton`);
    d = await dump(page);
    const belongings = belongingsOf(d);
    check(Object.keys(belongings).length > 0, 'the first collection is in the belongings', JSON.stringify(belongings));
    await read(page);
    await tapAndSettle(page, `${S}Tabs/Sale`, { mouse: true });
    d = await dump(page);
    const stored = progress(d);
    const fingers = setting(d, 'gem');
    check(stored >= 1, 'the collection lesson is stored as done', `tutrialNum ${stored}, ${fingers} fingers`);
    await read(page);  // the selling lesson's first words, over the market
    await sleep(1500);
    await page.screenshot({ path: path.join(shots, 'market.png') });

    // A reload is the app closed and opened again: the progress is still there.
    await page.reload();
    await waitForFirstFrame(page);
    d = await dump(page);
    check(d.scene === 'Title' && progress(d) === stored && setting(d, 'gem') === fingers,
          'the progress outlasts a reload', `tutrialNum ${progress(d)}, ${setting(d, 'gem')} fingers`);
    check(JSON.stringify(belongingsOf(d)) === JSON.stringify(belongings), 'the belongings outlast a reload',
          JSON.stringify(belongingsOf(d)));
    await tapAndSettle(page, 'Title/Canvas/StartButton');
    await waitUntil('the game scene after the reload', async () => (await dump(page))?.scene === 'Main');

    // A second tab of the game on the same origin must not run a second copy over the first one's save.
    const second = await browser.context.newPage();
    await second.goto(server.url);
    const elsewhere = await waitUntil('the second tab to say the game is open elsewhere', () => second.evaluate(() => {
      const y = window.yamikin;
      return y && y.state === 'elsewhere' && document.body.innerText.trim();
    }), 20000).catch(() => '');
    check(/別のタブ/.test(elsewhere), 'a second tab says the game is open elsewhere',
          elsewhere.replace(/\s+/g, ' ').slice(0, 60));
    await second.screenshot({ path: path.join(shots, 'second-tab.png') });
    d = await dump(page);
    check(d?.scene === 'Main' && JSON.stringify(belongingsOf(d)) === JSON.stringify(belongings),
          'the first tab plays on undisturbed');

    check(errors.length === 0, 'no console errors', errors.join(' | '));
  } catch (e) {
    check(false, 'the walk-through ran to its end', e.message);
    if (errors.length) console.log(`console errors so far: ${errors.join(' | ')}`);
    const page = browser.context.pages()[0];
    if (page) await page.screenshot({ path: path.join(shots, 'failure.png') }).catch(() => {});
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(failures.length ? `browser test: ${failures.length} of ${step} checks failed`
                              : `browser test: all ${step} checks passed; screenshots in ${shots}`);
  process.exit(failures.length ? 1 : 0);
}

await main();
