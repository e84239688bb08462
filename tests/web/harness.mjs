// What the browser test and the speed script share: a static server for build/web on a free port of localhost (a
// secure context, as `make web-serve` is), the distribution's Chromium started headless with a fresh profile, and
// the page's hook `window.yamikin` (see docs/web.md) read from the test's side.
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = process.env.YAMIKIN_WEB_DIR || path.join(repo, 'build/web');
export const chromiumPath = process.env.YAMIKIN_CHROMIUM || '/usr/bin/chromium';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json; charset=utf-8',
  '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8', '.css': 'text/css; charset=utf-8', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.webmanifest': 'application/manifest+json',
};

// Serves `root` on 127.0.0.1 at a port the system picks; resolves to { url, close, requests }.
export function serve(root = webDir) {
  const requests = [];
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (!file.startsWith(root)) { res.writeHead(403).end(); return; }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    requests.push(url.pathname);
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404, { 'content-type': 'text/plain' }).end('not found'); return; }
      res.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream',
                           'cache-control': 'no-store' });
      res.end(body);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://localhost:${server.address().port}/`, requests,
                close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); }) });
    });
  });
}

// The flags this machine's Chromium runs with; Playwright adds --headless and, as root, --no-sandbox itself.
export const chromiumFlags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// A phone-sized page (a portrait 390x844 screen at 3 device pixels per CSS pixel, touch) in a fresh profile;
// YAMIKIN_DPR sets another device-pixel ratio.
const dpr = Number(process.env.YAMIKIN_DPR || 3);
export async function launch({ phone = true } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'yamikin-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, headless: true, args: chromiumFlags,
    ...(phone ? { viewport: { width: 390, height: 844 }, deviceScaleFactor: dpr, hasTouch: true, isMobile: true }
              : { viewport: { width: 720, height: 1280 } }),
  });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, profile, close };
}

// Console errors, uncaught exceptions and failed requests of every page of the context, as lines.
export function watchErrors(context) {
  const errors = [];
  const watch = (page) => {
    page.on('console', (m) => { if (m.type() === 'error') errors.push(`console: ${m.text()}`); });
    page.on('pageerror', (e) => errors.push(`uncaught: ${e.message}`));
    page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
    page.on('response', (r) => { if (r.status() >= 400) errors.push(`HTTP ${r.status()}: ${r.url()}`); });
  };
  context.pages().forEach(watch);
  context.on('page', watch);
  return errors;
}

// Waits for the page's first drawn frame and returns the hook's firstFrameMs (from the navigation's start). A page
// that did not start the game (another tab holds it, or it failed) resolves the hook's ready too: its state says.
export async function waitForFirstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => {
    const y = window.yamikin;
    return !!y && (typeof y.firstFrameMs === 'number' || y.state === 'elsewhere' || y.state === 'failed');
  }, null, { timeout, polling: 50 });
  const { state, firstFrameMs, problems } = await page.evaluate(() => {
    const y = window.yamikin;
    return { state: y.state, firstFrameMs: y.firstFrameMs, problems: y.problems };
  });
  if (typeof firstFrameMs !== 'number') throw new Error(`the game did not start: ${state} ${JSON.stringify(problems)}`);
  return firstFrameMs;
}

// The game's state dump (docs/automation.md) as the page's hook gives it; null while the game is not running.
export async function dump(page) {
  return page.evaluate(() => window.yamikin.dump());
}

// Where the centre of the object at `path` is on the page (CSS pixels of the viewport), or null while it is not
// shown.
export async function pointOf(page, objectPath) {
  return page.evaluate((p) => window.yamikin.pointOf(p), objectPath);
}

export async function waitUntil(what, check, timeout = 20000, every = 100) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, every));
  }
}

// Taps the object at `path` with a finger (or the mouse) once it is shown.
export async function tap(page, objectPath, { mouse = false, timeout = 20000 } = {}) {
  const point = await waitUntil(`${objectPath} to be shown`, () => pointOf(page, objectPath), timeout);
  if (mouse) await page.mouse.click(point.x, point.y);
  else await page.touchscreen.tap(point.x, point.y);
  return point;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
