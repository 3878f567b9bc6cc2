// SPDX-License-Identifier: MIT
// What the browser test needs around the page: a static server on localhost,
// the system's Chromium, the program's key waits, pictures out of the page,
// and the scripted runner's pictures of the same keys.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');

// Where the page and the scripted runner are: the presets' build folders unless set.
export const pageDir = path.resolve(process.env.ZYLOMETRA_PAGE_DIR || path.join(repo, 'build', 'web', 'page'));
export const snapTool = path.resolve(process.env.ZYLOMETRA_SNAP ||
                                     path.join(repo, 'build', 'release', 'zylometra-snap'));
export const pageFiles = ['zylometra.html', 'zylometra.js', 'zylometra.wasm'];
// What makes the page an app that works offline, and the page in one file.
export const appFiles = ['zylometra.webmanifest', 'zylometra-sw.js', 'zylometra-32.png', 'zylometra-128.png',
                         'zylometra-256.png', 'zylometra.svg'];
export const oneFilePage = 'zylometra-one-file.html';
const servedFiles = [...pageFiles, ...appFiles, oneFilePage];

export const contentTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                       '.webmanifest': 'application/manifest+json', '.png': 'image/png',
                       '.svg': 'image/svg+xml' };

// A loaded CI machine can take many seconds to answer or to start a browser.
const serverTries = 3;
const browserTries = 3;
const answerMs = 30000;

// Serves the page folder, nothing else, on a free port of 127.0.0.1.
export async function startServer(dir = pageDir) {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://localhost').pathname);
    if (!servedFiles.includes(name)) {
      response.writeHead(404).end();
      return;
    }
    fs.readFile(path.join(dir, name), (error, body) => {
      if (error) response.writeHead(404).end();
      else response.writeHead(200, { 'content-type': contentTypes[path.extname(name)] }).end(body);
    });
  });
  const seen = [];
  for (let attempt = 1; attempt <= serverTries; ++attempt) {
    try {
      await new Promise((resolve, reject) => server.once('error', reject).listen(0, '127.0.0.1', resolve));
    } catch (error) {
      seen.push(`listening on a free port of 127.0.0.1 failed: ${error.message}`);
      continue;
    }
    const url = `http://127.0.0.1:${server.address().port}/zylometra.html`;
    const answer = await fetchStatus(url);
    if (answer.status === 200 && answer.bytes > 0) return { server, url };
    seen.push(`${url} answered ${answer.status ?? answer.error}, ${answer.bytes} bytes`);
    await new Promise((resolve) => server.close(resolve));
    if (answer.status === 404) break;  // the page is not built: no retry helps
  }
  throw new Error(`the page server did not come up (page folder ${dir}):\n  ${seen.join('\n  ')}`);
}

// The status and length of what `url` answers, or the error met.
export function fetchStatus(url) {
  return new Promise((resolve) => {
    const request = http.get(url, { timeout: answerMs }, (response) => {
      let bytes = 0;
      response.on('data', (chunk) => { bytes += chunk.length; });
      response.on('end', () => resolve({ status: response.statusCode, bytes }));
    });
    request.on('timeout', () => request.destroy(new Error(`no answer in ${answerMs / 1000} s`)));
    request.on('error', (error) => resolve({ error: error.message, bytes: 0 }));
  });
}

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error(`${name} not found on PATH`);
}

// Every page of `browser` is watched: the page then hands its frames to
// window.zylometra's picture() and shown() (it skips that work otherwise).
function watchEveryPage(browser) {
  const newContext = browser.newContext.bind(browser);
  browser.newContext = async (options) => {
    const context = await newContext(options);
    await context.addInitScript(() => { window.zylometraWatched = true; });
    return context;
  };
  browser.newPage = async (options) => {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    page.on('close', () => context.close().catch(() => {}));
    return page;
  };
  return browser;
}

function chromiumArgs() {
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root has no sandbox
  return args;
}

// launch() with a few tries; `connected` says whether what it started answers.
async function launchWithTries(launch, connected) {
  const executablePath = findOnPath('chromium');
  const seen = [];
  for (let attempt = 1; attempt <= browserTries; ++attempt) {
    let browser;
    try {
      browser = await launch({ executablePath, args: chromiumArgs(), timeout: answerMs * 2 });
      if (connected(browser)) return browser;
      seen.push(`try ${attempt}: started but not connected`);
    } catch (error) {
      seen.push(`try ${attempt}: ${error.message}`);  // Playwright's message ends with the browser's log
    }
    if (browser) await browser.close().catch(() => {});
  }
  throw new Error(`Chromium (${executablePath}) did not come up in ${browserTries} tries:\n${seen.join('\n')}`);
}

// Debian's Chromium, headless; no browser of Playwright's own. Its pages are
// watched by the tests unless `watched` is false (a benchmark's are not).
export async function launchChromium({ watched = true } = {}) {
  // Up and answering: it tells its version over the connection.
  const browser = await launchWithTries((options) => chromium.launch(options),
                                        (started) => started.isConnected() && Boolean(started.version()));
  return watched ? watchEveryPage(browser) : browser;
}

// A browser with a profile of its own in `profileDir`, as a user's is: only
// such a browser offers to install a page as an app. Its pages are not watched.
export async function launchChromiumProfile(profileDir, viewport = { width: 1280, height: 1000 }) {
  return launchWithTries((options) => chromium.launchPersistentContext(profileDir, { ...options, viewport }),
                         (started) => Boolean(started.browser()?.isConnected()));
}

// Opens the page and waits until the program waits for its first key.
// `problems` collects page errors and failed requests, `requests` every URL asked for.
export async function openPage(browser, url, viewport = { width: 1280, height: 1000 }, deviceScaleFactor = 1) {
  const page = await browser.newPage({ viewport, deviceScaleFactor });
  const problems = [];
  const requests = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(url);
  await page.waitForFunction(() => window.zylometra && window.zylometra.state().waits > 0);
  return { page, problems, requests };
}

// Seconds the page's main thread spent on tasks during `ms` of waiting (the
// browser's own count, through the DevTools protocol).
export async function mainThreadBusy(page, ms) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const taskSeconds = async () => (await session.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const before = await taskSeconds();
  await new Promise((resolve) => setTimeout(resolve, ms));
  const busy = await taskSeconds() - before;
  await session.detach();
  return busy;
}

export async function programState(page) {
  return page.evaluate(() => window.zylometra.state());
}

// Presses keys (Playwright names, e.g. 'a', 'Enter', 'Control+G') and waits
// until the program has taken them all and waits for the next key.
export async function pressKeys(page, keys) {
  const before = (await programState(page)).waits;
  for (const key of keys) await page.keyboard.press(key);
  await page.waitForFunction((waits) => {
    const state = window.zylometra.state();
    return state.waits > waits && state.waiting && state.queued === 0;
  }, before);
}

// The same keys in the scripted runner's notation.
const scriptNames = {
  Enter: '<ret>', Escape: '<esc>', Backspace: '<bs>', ArrowUp: '<up>', ArrowDown: '<down>',
  ArrowLeft: '<left>', ArrowRight: '<right>', Insert: '<ins>', Delete: '<del>', '<': '<lt>',
};
export function scriptOf(keys) {
  return keys.map((key) => {
    const control = /^Control\+([a-zA-Z])$/.exec(key);
    if (control) return `<^${control[1].toLowerCase()}>`;
    return scriptNames[key] ?? key;
  }).join('');
}

// The keyboard's keys for keys in the scripted runner's notation (as scriptOf writes them).
const keyOfScriptName = Object.fromEntries(Object.entries(scriptNames).map(([key, name]) => [name, key]));
export function keysOf(script) {
  return script.match(/<\^?[a-z]+>|./g).map((token) => {
    if (token === ' ') return 'Space';
    const control = /^<\^([a-z])>$/.exec(token);
    if (control) return `Control+${control[1]}`;
    if (token.length > 1 && !keyOfScriptName[token]) throw new Error(`no key for ${token} in ${script}`);
    return keyOfScriptName[token] ?? token;
  });
}

// An indexed picture: width, height, attribute per pixel, 16 colours as 0xRRGGBB.
export async function pagePicture(page) {
  const picture = await page.evaluate(() => window.zylometra.picture());
  return { width: picture.width, height: picture.height,
           pixels: Buffer.from(picture.pixels, 'base64'), colours: picture.colours };
}

export async function pageText(page) {
  return page.evaluate(() => window.zylometra.textRows());
}

// The canvas as the browser shows it, with the scaling undone by sampling
// the centre of each display pixel: RGB bytes at the display's own size, and
// the display frame the canvas shows (`frame`, RGB too). The canvas is held
// still meanwhile, so a blink cannot come between the two.
export async function canvasPicture(page) {
  await page.evaluate(() => window.zylometra.holdCanvas(true));
  try {
    const shown = await page.evaluate(() => window.zylometra.shown());
    const shot = PNG.sync.read(await page.locator('#display').screenshot());
    const { width, height } = shown;
    const rgb = Buffer.alloc(width * height * 3);
    for (let y = 0; y < height; ++y) {
      const sy = Math.floor((y + 0.5) * shot.height / height);
      for (let x = 0; x < width; ++x) {
        const sx = Math.floor((x + 0.5) * shot.width / width);
        shot.data.copy(rgb, (y * width + x) * 3, (sy * shot.width + sx) * 4, (sy * shot.width + sx) * 4 + 3);
      }
    }
    const frame = rgbOf({ ...shown, pixels: Buffer.from(shown.pixels, 'base64') });
    return { width, height, rgb, frame, shotWidth: shot.width, shotHeight: shot.height };
  } finally {
    await page.evaluate(() => window.zylometra.holdCanvas(false));
  }
}

// RGB bytes of an indexed picture.
export function rgbOf(picture) {
  const rgb = Buffer.alloc(picture.width * picture.height * 3);
  picture.pixels.forEach((attribute, i) => {
    const colour = picture.colours[attribute];
    rgb[i * 3] = colour >> 16;
    rgb[i * 3 + 1] = (colour >> 8) & 255;
    rgb[i * 3 + 2] = colour & 255;
  });
  return rgb;
}

// Runs zylometra-snap on a script, with more options if given; returns the folder of its pictures.
export function runSnap(script, options = []) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'zylometra-web-'));
  execFileSync(snapTool, ['--out', out, ...options, '--keys', script], { stdio: ['ignore', 'ignore', 'inherit'] });
  return out;
}

// Presses `key` and waits for the browser to download `count` files: their names and bytes.
export async function downloadsOf(page, key, count) {
  const downloads = [];
  const all = new Promise((resolve) => {
    const take = (download) => {
      downloads.push(download);
      if (downloads.length < count) return;
      page.off('download', take);
      resolve();
    };
    page.on('download', take);
  });
  await page.keyboard.press(key);
  await all;
  return Promise.all(downloads.map(async (download) => (
    { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) })));
}

// A binary PGM of the scripted runner: attribute numbers.
export function readPgm(file) {
  const bytes = fs.readFileSync(file);
  const header = [];
  let at = 0;
  while (header.length < 4) {
    while (/\s/.test(String.fromCharCode(bytes[at]))) ++at;
    const start = at;
    while (!/\s/.test(String.fromCharCode(bytes[at]))) ++at;
    header.push(bytes.toString('latin1', start, at));
  }
  const [magic, width, height] = [header[0], Number(header[1]), Number(header[2])];
  if (magic !== 'P5') throw new Error(`${file} is not a binary PGM`);
  return { width, height, pixels: bytes.subarray(at + 1, at + 1 + width * height) };
}

// The scripted runner's PNG as RGB bytes.
export function readPngRgb(file) {
  const png = PNG.sync.read(fs.readFileSync(file));
  const rgb = Buffer.alloc(png.width * png.height * 3);
  for (let i = 0; i < png.width * png.height; ++i) png.data.copy(rgb, i * 3, i * 4, i * 4 + 3);
  return { width: png.width, height: png.height, rgb };
}

// How many pixels of RGB picture `a` have no pixel of nearly their colour
// (each channel within 64) in `b` at most two pixels away.
export function pixelsWithoutMatch(a, b) {
  const near = (i, j) => Math.abs(a.rgb[i] - b.rgb[j]) <= 64 && Math.abs(a.rgb[i + 1] - b.rgb[j + 1]) <= 64 &&
    Math.abs(a.rgb[i + 2] - b.rgb[j + 2]) <= 64;
  let unmatched = 0;
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x) {
      const i = (y * a.width + x) * 3;
      if (near(i, i)) continue;
      let found = false;
      for (let dy = -2; dy <= 2 && !found; ++dy)
        for (let dx = -2; dx <= 2 && !found; ++dx) {
          const nx = x + dx, ny = y + dy;
          found = nx >= 0 && ny >= 0 && nx < b.width && ny < b.height && near(i, (ny * b.width + nx) * 3);
        }
      if (!found) ++unmatched;
    }
  return unmatched;
}

// Where two equal-sized pictures first differ, or null; `bytes` per pixel.
export function firstDifference(a, b, width, bytes) {
  for (let i = 0; i < a.length; ++i)
    if (a[i] !== b[i]) {
      const pixel = Math.floor(i / bytes);
      return { x: pixel % width, y: Math.floor(pixel / width), a: a[i], b: b[i] };
    }
  return null;
}
