// The web build's speed in the distribution's headless Chromium (`make web-bench`):
//   1. the size of what a phone downloads: every file the page fetched while it started and played, raw, gzip -9
//      and Brotli (quality 11), as a server with static compression would send them;
//   2. the time from the page's load to the first drawn frame of the title (the hook's firstFrameMs, measured from
//      the navigation's start), each run in a fresh profile; medians of RUNS (default 7);
//   3. idle: the title with nothing moving for IDLE_S seconds (default 10): the main thread's busy time from
//      Chromium's Performance metrics over CDP, and the CPU time of all the browser's processes from /proc;
//   4. the market at a fever's height (six full mats, the crowd a fever brings), reached by seeding the stores as
//      bench/window_bench.sh does and tapping the fever button: the frame interval and the main thread's busy time
//      per frame over FEVER_S seconds (default 5) from 5 s into the fever.
// Chromium runs with the machine's flags (harness.mjs) and without a GPU: everything, the canvas's copies included,
// is drawn on the CPU, so a full-screen redraw costs far more than on a phone's GPU. The page is a 390x844 phone
// screen at 3 device pixels per CSS pixel (YAMIKIN_DPR=1 for a smaller canvas).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  webDir, serve, launch, watchErrors, waitForFirstFrame, dump, tap, waitUntil, sleep,
} from './harness.mjs';
import { seedFeverPlayer } from './fever_player.mjs';

const runs = Number(process.env.RUNS || 7);
const idleSeconds = Number(process.env.IDLE_S || 10);
const feverSeconds = Number(process.env.FEVER_S || 5);
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor((s.length - 1) / 2)]; };
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const mb = (n) => `${(n / 1024 / 1024).toFixed(2)} MB`;

// CPU seconds (user + system) of every process started with this profile.
function profileCpuSeconds(profile) {
  const tick = 100;  // USER_HZ on Linux
  let total = 0;
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!cmdline.includes(profile)) continue;
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      total += (Number(fields[11]) + Number(fields[12])) / tick;  // utime, stime
    } catch { /* the process ended meanwhile */ }
  }
  return total;
}

async function metrics(cdp) {
  const { metrics: list } = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(list.map((m) => [m.name, m.value]));
}

// Over `seconds`: the intervals between the page's animation frames, and the game's own time for each frame as the
// hook reports it (frameMs: the work of the game's last frame, drawing included).
function frameTimes(page, seconds) {
  return page.evaluate((s) => new Promise((done) => {
    const times = [];
    const work = [];
    const end = performance.now() + s * 1000;
    const step = (t) => {
      times.push(t);
      work.push(window.yamikin.frameMs());
      if (t < end) requestAnimationFrame(step); else done({ times, work });
    };
    requestAnimationFrame(step);
  }), seconds).then(({ times, work }) => ({ intervals: times.slice(1).map((x, i) => x - times[i]), work }));
}

async function downloadSize(fetched) {
  const rows = [];
  for (const url of [...new Set(fetched)]) {
    const file = path.join(webDir, url.endsWith('/') ? `${url}index.html` : url);
    if (!fs.existsSync(file)) continue;
    const body = fs.readFileSync(file);
    const gzip = zlib.gzipSync(body, { level: 9 }).length;
    const brotli = zlib.brotliCompressSync(body, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    rows.push({ file: path.relative(webDir, file), raw: body.length, gzip, brotli });
  }
  return rows;
}

async function firstFrames(url) {
  const times = [];
  let fetched = [];
  for (let i = 0; i < runs; i++) {
    const browser = await launch();
    const page = browser.context.pages()[0] || await browser.context.newPage();
    const before = url.requests.length;
    await page.goto(url.url);
    times.push(await waitForFirstFrame(page));
    await sleep(500);
    if (i === 0) fetched = url.requests.slice(before);
    await browser.close();
  }
  return { times, fetched };
}

// The busy share of the main thread and the CPU of all the browser's processes over `seconds` on a page as it is.
async function busy(browser, page, seconds) {
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const m0 = await metrics(cdp);
  const c0 = profileCpuSeconds(browser.profile);
  const f0 = await page.evaluate(() => (window.yamikin ? window.yamikin.frames() : 0));
  await sleep(seconds * 1000);
  const m1 = await metrics(cdp);
  const c1 = profileCpuSeconds(browser.profile);
  const f1 = await page.evaluate(() => (window.yamikin ? window.yamikin.frames() : 0));
  const gameFrame = await page.evaluate(() => (window.yamikin ? window.yamikin.frameMs() : 0));
  return { mainThread: (m1.TaskDuration - m0.TaskDuration) / seconds, processes: (c1 - c0) / seconds,
           fps: (f1 - f0) / seconds, gameFrame };
}

// Idle: the title (its shoppers walk, its sparkles twinkle), and the library's first panel of a player past the
// tutorial, where nothing moves at all.
async function idle(url) {
  const title = await launch();
  let page = title.context.pages()[0] || await title.context.newPage();
  await page.goto(url.url);
  await waitForFirstFrame(page);
  await sleep(3000);  // the title's entrance has settled
  const onTitle = await busy(title, page, idleSeconds);
  await title.close();

  const still = await launch();
  page = still.context.pages()[0] || await still.context.newPage();
  await seedFeverPlayer(page, url.url);
  await waitForFirstFrame(page);
  await tap(page, 'Title/Canvas/StartButton');
  await waitUntil('the game scene', async () => (await dump(page))?.scene === 'Main');
  await sleep(1500);
  await tap(page, 'Main/Canvas/SafeArea/Tabs/Library');
  await sleep(3000);
  await page.screenshot({ path: path.join(path.dirname(webDir), 'web-test', 'idle-library.png') });
  const onLibrary = await busy(still, page, idleSeconds);
  await still.close();

  // The floor: a page of the same canvas that only copies one full-screen picture onto it each frame.
  const floor = await launch();
  page = floor.context.pages()[0] || await floor.context.newPage();
  await page.setContent(`<body style="margin:0;background:#000"><canvas id=c style="width:100vw;height:100vh"></canvas>
    <script>
      const c = document.getElementById('c');
      c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
      const g = c.getContext('2d');
      const picture = new OffscreenCanvas(c.width, c.height);
      const p = picture.getContext('2d');
      p.fillStyle = '#f5d9a8'; p.fillRect(0, 0, c.width, c.height);
      const frame = () => { g.drawImage(picture, 0, 0); requestAnimationFrame(frame); };
      requestAnimationFrame(frame);
    </script></body>`);
  await sleep(2000);
  const onFloor = await busy(floor, page, idleSeconds);
  await floor.close();
  return { onTitle, onLibrary, onFloor };
}

async function fever(url) {
  const browser = await launch();
  const errors = watchErrors(browser.context);
  const page = browser.context.pages()[0] || await browser.context.newPage();
  await seedFeverPlayer(page, url.url);
  await waitForFirstFrame(page);
  await tap(page, 'Title/Canvas/StartButton');
  await waitUntil('the game scene', async () => (await dump(page)).scene === 'Main');
  await sleep(800);
  await tap(page, 'Main/Canvas/SafeArea/Screens/Sale/FeverButton');
  await sleep(600);
  await tap(page, 'Main/Canvas/SafeArea/Dialogs/YesNoDialog/Panel/YesButton');
  await waitUntil('the fever', async () => (await dump(page)).texts?.['Main/Canvas/SafeArea/Screens/Sale/FeverPanel/Banner/Text']);
  await sleep(5000);
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const m0 = await metrics(cdp);
  const c0 = profileCpuSeconds(browser.profile);
  const { intervals, work } = await frameTimes(page, feverSeconds);
  const m1 = await metrics(cdp);
  const c1 = profileCpuSeconds(browser.profile);
  const d = await dump(page);
  await page.screenshot({ path: path.join(path.dirname(webDir), 'web-test', 'fever-bench.png') }).catch(() => {});
  await browser.close();
  const span = intervals.reduce((a, b) => a + b, 0) / 1000;
  return {
    frames: intervals.length, medianInterval: median(intervals), worstInterval: Math.max(...intervals),
    busyPerFrame: ((m1.TaskDuration - m0.TaskDuration) * 1000) / intervals.length,
    processes: (c1 - c0) / span, shoppers: d.game?.shoppers?.count ?? '?', gameFrame: median(work), worstGameFrame: Math.max(...work), errors,
  };
}

async function main() {
  if (!fs.existsSync(path.join(webDir, 'index.html'))) {
    console.error(`web bench: ${webDir}/index.html is missing: run make web first`);
    process.exit(1);
  }
  fs.mkdirSync(path.join(path.dirname(webDir), 'web-test'), { recursive: true });
  const server = await serve();
  try {
    const { times, fetched } = await firstFrames(server);
    const sizes = await downloadSize(fetched);
    console.log('download (every file the page fetched at start):');
    console.log(`  ${'file'.padEnd(34)} ${'raw'.padStart(10)} ${'gzip -9'.padStart(10)} ${'brotli 11'.padStart(10)}`);
    const sum = { raw: 0, gzip: 0, brotli: 0 };
    for (const r of sizes) {
      console.log(`  ${r.file.padEnd(34)} ${kb(r.raw).padStart(10)} ${kb(r.gzip).padStart(10)} ${kb(r.brotli).padStart(10)}`);
      for (const k of Object.keys(sum)) sum[k] += r[k];
    }
    console.log(`  ${'all'.padEnd(34)} ${mb(sum.raw).padStart(10)} ${mb(sum.gzip).padStart(10)} ${mb(sum.brotli).padStart(10)}` +
                `   (target: under 3 MB compressed: ${sum.brotli < 3 * 1024 * 1024 ? 'met' : 'MISSED'})`);
    console.log(`first drawn frame of the title after the page's load, ${runs} fresh profiles: median ` +
                `${median(times).toFixed(0)} ms (each: ${times.map((t) => t.toFixed(0)).join(', ')})`);
    const i = await idle(server);
    const line = (label, b) => console.log(`  ${label.padEnd(44)} main thread busy ${(b.mainThread * 100).toFixed(1).padStart(5)}%` +
      `, all Chromium processes ${(b.processes * 100).toFixed(1).padStart(5)}% of a core` +
      (b.fps ? `, ${b.fps.toFixed(0)} frames/s, the game's own frame ${b.gameFrame.toFixed(2)} ms` : ''));
    console.log(`idle, ${idleSeconds} s each:`);
    line('the title', i.onTitle);
    line('the library panel (nothing moving)', i.onLibrary);
    line('floor: one full-canvas copy a frame, no game', i.onFloor);
    const f = await fever(server);
    console.log(`the fever's height (${f.shoppers} shoppers), ${f.frames} frames over ${feverSeconds} s: frame interval ` +
                `median ${f.medianInterval.toFixed(1)} ms, worst ${f.worstInterval.toFixed(1)} ms; main thread busy ` +
                `${f.busyPerFrame.toFixed(2)} ms per frame` + `; the game's own frame (hook) median ${f.gameFrame.toFixed(2)} ms, worst ${f.worstGameFrame.toFixed(2)} ms` +
                `; all Chromium processes ${(f.processes * 100).toFixed(0)}% of a core`);
    if (f.errors.length) console.log(`  console errors during the fever: ${f.errors.join(' | ')}`);
  } finally {
    await server.close();
  }
}

await main();
