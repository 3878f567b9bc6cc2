// SPDX-License-Identifier: MIT
// Speed of the web page beside a trivial page, measured in turn (trivial,
// ZYLOMETRA, trivial, ...) in fresh browser contexts of the system's
// Chromium, so that a change in the machine's speed falls on both alike:
//   - key to frame: from a key's event to its frame drawn on the canvas; for
//     ZYLOMETRA, ESC on the form of bench/versus_gnuplot/GRAPH.keys to the
//     finished graph, the first graph of a page apart from the later ones
//     (and the trivial page's first key apart too: the browser's first key
//     event in a page takes longer on any page);
//   - first frame: from the start of navigation to the first frame drawn
//     (the page's welcome picture, when it is there before the program's own
//     first frame; that one is given too).
// "Drawn" is after the canvas has been read back (one pixel), so a frame
// the browser has only been asked for does not count. Each key is pressed
// once the browser has painted what came before it, as a user sees the form
// before pressing ESC: a key pressed at once would also pay for laying out
// the page of the frame before.
//
//   node bench/page_speed.mjs [ROUNDS] [GRAPH]      (after tests/web/run.sh)
//
// ZYLOMETRA_PAGE_DIR names another page folder (build/web/page by default).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { fetchStatus, launchChromium, pageDir } from '../tests/web/page_harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const rounds = Number(process.argv[2] || 11);
const graph = process.argv[3] || 'sin';
const laterGraphs = 4;  // graphs per page after the first

// The trivial page: a canvas of the page's size that shows a frame at once
// and a new one (filled in another colour) on every key.
const trivialPage = `<!doctype html>
<html><head><meta charset="utf-8"><title>trivial</title>
<style>html, body { margin: 0; background: #000; }</style></head>
<body><canvas id="display" width="1280" height="960"></canvas>
<script>
  var context = document.getElementById('display').getContext('2d', { alpha: false });
  var shade = 0;
  function draw() {
    shade = (shade + 40) % 256;
    context.fillStyle = 'rgb(0, 0, ' + shade + ')';
    context.fillRect(0, 0, 1280, 960);
    context.getImageData(0, 0, 1, 1);
    return performance.now();
  }
  window.firstFrameMs = draw();
  window.keyToFrame = [];
  window.addEventListener('keydown', function (event) { window.keyToFrame.push(draw() - event.timeStamp); });
</script></body></html>
`;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml' };

async function startServer() {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://localhost').pathname);
    if (name === 'trivial.html') {
      response.writeHead(200, { 'content-type': 'text/html' }).end(trivialPage);
      return;
    }
    fs.readFile(path.join(pageDir, name), (error, body) => {
      if (error) response.writeHead(404).end();
      else response.writeHead(200, { 'content-type': types[path.extname(name)] || 'application/octet-stream' })
        .end(body);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/zylometra.html`;
  const answer = await fetchStatus(url);
  if (answer.status !== 200)
    throw new Error(`the page server does not serve the page: ${url} answered ${answer.status ?? answer.error}`);
  return server;
}

// The keys of a graph's script up to its last ESC, as a set-up link holds them.
function setupOf(name) {
  const script = fs.readFileSync(path.join(here, 'versus_gnuplot', `${name}.keys`), 'utf8').replace(/\n/g, '');
  if (!script.endsWith('<esc>')) throw new Error(`${name}.keys does not end in <esc>`);
  return script.slice(0, -'<esc>'.length);
}

// Resolves after the browser's next painted frame.
function painted(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
}

async function inFreshContext(browser, run) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 1000 } });
  try {
    return await run(await context.newPage());
  } finally {
    await context.close();
  }
}

async function trivialRound(browser, base) {
  return inFreshContext(browser, async (page) => {
    await page.goto(`${base}/trivial.html`);
    const keys = [];
    for (let i = 0; i < 1 + laterGraphs; ++i) {
      await painted(page);
      await page.keyboard.press('Escape');
      keys.push(await page.evaluate((n) => window.keyToFrame[n], i));
    }
    return { firstFrame: await page.evaluate(() => window.firstFrameMs), keys };
  });
}

// One page: its first frame, then ESC to the finished graph, the graph drawn
// 1 + laterGraphs times (a key in between brings the form back).
async function pageRound(browser, base, setup) {
  return inFreshContext(browser, async (page) => {
    await page.goto(`${base}/zylometra.html#keys=${encodeURIComponent(setup)}`);
    await page.waitForFunction(() => window.zylometra && window.zylometra.state().waits > 0 &&
                               window.zylometra.state().waiting);
    const state = await page.evaluate(() => window.zylometra.state());
    const programFrame = state.firstFrameMs;
    const firstFrame = state.firstShownMs ?? programFrame;  // a page of before the welcome picture has none
    await page.evaluate(() => {
      var display = document.getElementById('display').getContext('2d');
      window.keyAt = null;
      window.addEventListener('keydown', (event) => { window.keyAt = event.timeStamp; }, true);
      window.waitDrawn = [];
      window.zylometra.onWait(() => {
        display.getImageData(0, 0, 1, 1);
        window.waitDrawn.push({ ms: performance.now() - window.keyAt, waits: window.zylometra.state().waits });
      });
    });
    const graphs = [];
    for (let i = 0; i < 1 + laterGraphs; ++i) {
      if (i > 0) await pressAndWait(page, 'x');  // back to the form
      graphs.push(await pressAndWait(page, 'Escape'));
    }
    return { firstFrame, programFrame, graphs };
  });
}

// Presses a key; the milliseconds from its event to the next wait's frame drawn.
async function pressAndWait(page, key) {
  const seen = await page.evaluate(() => window.waitDrawn.length);
  await painted(page);
  await page.keyboard.press(key);
  await page.waitForFunction((n) => window.waitDrawn.length > n, seen);
  return page.evaluate((n) => window.waitDrawn[n].ms, seen);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(2)} ms`;

const server = await startServer();
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launchChromium({ watched: false });  // as a user's page: no test watches it
try {
  const setup = setupOf(graph);
  await pageRound(browser, base, setup);  // warm-up: the browser's own caches of code
  await trivialRound(browser, base);
  const trivial = [], page = [];
  for (let round = 0; round < rounds; ++round) {
    trivial.push(await trivialRound(browser, base));
    page.push(await pageRound(browser, base, setup));
  }
  const trivialKey = median(trivial.flatMap((r) => r.keys));
  const trivialFirstKey = median(trivial.map((r) => r.keys[0]));
  const trivialLaterKeys = median(trivial.flatMap((r) => r.keys.slice(1)));
  const first = median(page.map((r) => r.graphs[0]));
  const later = median(page.flatMap((r) => r.graphs.slice(1)));
  const trivialFirst = median(trivial.map((r) => r.firstFrame));
  const pageFirst = median(page.map((r) => r.firstFrame));
  const programFirst = median(page.map((r) => r.programFrame));
  console.log(`web page speed, ${rounds} rounds in turn with a trivial page (medians), graph ${graph}:`);
  console.log(`  trivial page key to frame   ${ms(trivialKey)}  (first key of a page ${ms(trivialFirstKey)}, ` +
              `${((trivialFirstKey / trivialLaterKeys - 1) * 100).toFixed(0)}% slower than later ones)`);
  console.log(`  ESC to graph, first graph   ${ms(first)}  (${(first / trivialKey).toFixed(2)} x trivial)`);
  console.log(`  ESC to graph, later graphs  ${ms(later)}  (${(later / trivialKey).toFixed(2)} x trivial; ` +
              `first ${((first / later - 1) * 100).toFixed(0)}% slower than later)`);
  console.log(`  first frame: trivial ${ms(trivialFirst)}, ZYLOMETRA ${ms(pageFirst)}  ` +
              `(${(pageFirst / trivialFirst).toFixed(2)} x trivial); the program's own ${ms(programFirst)}`);
} finally {
  await browser.close();
  server.close();
}
