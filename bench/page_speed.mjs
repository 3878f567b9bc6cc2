// SPDX-License-Identifier: MIT
// Speed of the web page beside a trivial page, in fresh browser contexts of
// the system's Chromium:
//   - key to frame: from a key's event to its frame drawn on the canvas; for
//     ZYLOMETRA, ESC on the form of bench/versus_gnuplot/GRAPH.keys to the
//     finished graph. Each round opens both pages and takes their keys in
//     pairs (a trivial key, then a graph), so that both keys of a pair meet
//     the machine at about the same speed; the ratio is given of the medians
//     and as the median of the pairs' ratios. The first graph of a page is
//     given apart: once after a set-up link, where ESC is the page's first
//     key (the browser's first key event in a page takes longer on any page,
//     the trivial page's first key is given too), and once after the set-up
//     was typed on the form. The part before the page's handler runs (the
//     browser's delivery) is given for both pages, of later keys and of the
//     first; and ESC to graph without it, first from a link against later;
//   - first frame: from the start of navigation to the first frame drawn
//     (the page's welcome picture, when it is there before the program's own
//     first frame; that one is given too).
// "Drawn" is after the canvas has been read back (one pixel), so a frame
// the browser has only been asked for does not count. Each key is pressed
// after a pause and once the browser has painted what came before it, as a
// user sees the form before pressing ESC: a key pressed at once would also
// pay for laying out the page of the frame before. Both pages are served
// cross-origin isolated, for a clock of microseconds.
//
//   node bench/page_speed.mjs [ROUNDS] [GRAPH]      (after tests/web/run.sh)
//
// ZYLOMETRA_PAGE_DIR names another page folder (build/web/page by default).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { contentTypes, fetchStatus, keysOf, launchChromium, pageDir } from '../tests/web/page_harness.mjs';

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
  window.delivered = [];
  window.addEventListener('keydown', function (event) {
    window.delivered.push(performance.now() - event.timeStamp);
    window.keyToFrame.push(draw() - event.timeStamp);
  });
</script></body></html>
`;

// Both pages cross-origin isolated, so that the browser's clock gives
// microseconds, not tenths of a millisecond.
const isolated = { 'cross-origin-opener-policy': 'same-origin', 'cross-origin-embedder-policy': 'require-corp' };

async function startServer() {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://localhost').pathname);
    if (name === 'trivial.html') {
      response.writeHead(200, { ...isolated, 'content-type': 'text/html' }).end(trivialPage);
      return;
    }
    fs.readFile(path.join(pageDir, name), (error, body) => {
      if (error) response.writeHead(404).end();
      else response.writeHead(200, { ...isolated, 'content-type': contentTypes[path.extname(name)] || 'application/octet-stream' })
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

// A user's pause before the next key: longer than ZYLOMETRA's pause before it
// keeps the work (kKeepWorkPauseMs), which a key would otherwise meet.
const pauseMs = 60;
const restMs = 500;

// Resolves after a pause and the browser's next painted frame.
async function painted(page) {
  await new Promise((resolve) => setTimeout(resolve, pauseMs));
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
}

// The trivial page in a fresh context: its first frame, then keys pressed one at a time.
async function openTrivial(browser, base) {
  const page = await freshPage(browser);
  await page.goto(`${base}/trivial.html`);
  return { page, firstFrame: await page.evaluate(() => window.firstFrameMs) };
}

// A key's milliseconds to its frame, and of them to its handler (the browser's delivery).
async function trivialKey(page, n) {
  await painted(page);
  await page.keyboard.press('Escape');
  return page.evaluate((i) => ({ ms: window.keyToFrame[i], delivered: window.delivered[i] }), n);
}

// ZYLOMETRA in a fresh context at `hash`, once the program waits for its
// first key: its first frame (the welcome picture when there is one) and the
// program's own, and a watch on each wait's frame drawn.
async function openPage(browser, base, hash) {
  const page = await freshPage(browser);
  await page.goto(`${base}/zylometra.html${hash}`);
  await page.waitForFunction(() => window.zylometra && window.zylometra.state().waits > 0 &&
                             window.zylometra.state().waiting);
  const state = await page.evaluate(() => window.zylometra.state());
  await page.evaluate(() => {
    var display = document.getElementById('display').getContext('2d');
    window.keyAt = null;
    window.delivered = [];
    window.addEventListener('keydown', (event) => {
      window.keyAt = event.timeStamp;
      window.delivered.push(performance.now() - event.timeStamp);
    }, true);
    window.waitDrawn = [];
    window.zylometra.onWait(() => {
      display.getImageData(0, 0, 1, 1);
      window.waitDrawn.push(performance.now() - window.keyAt);
    });
  });
  // a page of before the welcome picture has no firstShownMs
  return { page, firstFrame: state.firstShownMs ?? state.firstFrameMs, programFrame: state.firstFrameMs };
}

// ESC to the finished graph; a key before it brings the form back after the first.
async function graphOnce(page, n) {
  if (n > 0) await pressAndWait(page, 'x');
  const ms = await pressAndWait(page, 'Escape');
  return { ms, delivered: await page.evaluate(() => window.delivered[window.delivered.length - 1]) };
}

// One round: a trivial page and ZYLOMETRA opened by a set-up link, their keys
// taken in pairs (trivial key, ZYLOMETRA's graph), so that both keys of a
// pair meet the machine at about the same speed; then ZYLOMETRA opened bare,
// its set-up typed on the form before the first graph.
async function round(browser, base, setup) {
  const trivial = await openTrivial(browser, base);
  const linked = await openPage(browser, base, `#keys=${encodeURIComponent(setup)}`);
  const pairs = [];
  try {
    for (let i = 0; i < 1 + laterGraphs; ++i)
      pairs.push({ trivial: await trivialKey(trivial.page, i), graph: await graphOnce(linked.page, i) });
  } finally {
    await trivial.page.context().close();
    await linked.page.context().close();
  }
  const typed = await openPage(browser, base, '');
  const typedGraphs = [];
  try {
    for (const key of keysOf(setup)) await typed.page.keyboard.press(key);
    for (let i = 0; i < 1 + laterGraphs; ++i) typedGraphs.push(await graphOnce(typed.page, i));
  } finally {
    await typed.page.context().close();
  }
  return { trivialFirstFrame: trivial.firstFrame, firstFrame: linked.firstFrame,
           programFrame: linked.programFrame, pairs, typedGraphs };
}

// A new context's page, once the browser is at rest: it keeps a spare
// process ready for the next page, which a page opened at once would have to
// wait for, the one before having just taken it.
async function freshPage(browser) {
  await new Promise((resolve) => setTimeout(resolve, restMs));
  const context = await browser.newContext({ viewport: { width: 1280, height: 1000 } });
  return context.newPage();
}

// Presses a key once the browser has painted what came before it; the
// milliseconds from its event to the next wait's frame drawn.
async function pressAndWait(page, key) {
  const seen = await page.evaluate(() => window.waitDrawn.length);
  await painted(page);
  await page.keyboard.press(key);
  await page.waitForFunction((n) => window.waitDrawn.length > n, seen);
  return page.evaluate((n) => window.waitDrawn[n], seen);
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
  await round(browser, base, setup);  // warm-up: the browser's own caches of code
  const rounds_ = [];
  for (let r = 0; r < rounds; ++r) rounds_.push(await round(browser, base, setup));
  const pairs = rounds_.flatMap((r) => r.pairs.slice(1));
  const firstPairs = rounds_.map((r) => r.pairs[0]);
  const ofTrivial = (list) => median(list.map((p) => p.trivial.ms));
  const trivialFirstKey = ofTrivial(firstPairs), trivialKey = ofTrivial(pairs);
  const laterGraphs_ = pairs.map((p) => p.graph).concat(rounds_.flatMap((r) => r.typedGraphs.slice(1)));
  const later = median(laterGraphs_.map((g) => g.ms));
  const firstLinked = median(firstPairs.map((p) => p.graph.ms));
  const firstTyped = median(rounds_.map((r) => r.typedGraphs[0].ms));
  const pairedRatio = median(pairs.map((p) => p.graph.ms / p.trivial.ms));
  const percent = (a, b) => `${Math.abs((a / b - 1) * 100).toFixed(0)}% ${a >= b ? 'slower' : 'faster'}`;
  const trivialFirst = median(rounds_.map((r) => r.trivialFirstFrame));
  const pageFirst = median(rounds_.map((r) => r.firstFrame));
  const programFirst = median(rounds_.map((r) => r.programFrame));
  console.log(`web page speed, ${rounds} rounds beside a trivial page (medians), graph ${graph}:`);
  console.log(`  trivial page key to frame   ${ms(trivialKey)}  (first key of a page ${ms(trivialFirstKey)}, ` +
              `${percent(trivialFirstKey, trivialKey)} than later ones)`);
  console.log(`  ESC to graph, later graphs  ${ms(later)}  (${(later / trivialKey).toFixed(2)} x trivial; ` +
              `${pairedRatio.toFixed(2)} x the trivial key just before it)`);
  console.log(`  first graph, set-up typed   ${ms(firstTyped)}  (${percent(firstTyped, later)} than later ones)`);
  console.log(`  first graph, from a link    ${ms(firstLinked)}  (${percent(firstLinked, later)} than later ones; ` +
              `ESC is the page's first key)`);
  console.log(`  of a later key, the browser's delivery to the page: trivial ` +
              `${ms(median(pairs.map((p) => p.trivial.delivered)))}, ZYLOMETRA ${ms(median(laterGraphs_.map((g) => g.delivered)))}`);
  // A browser's first real key in a page does first-time work of its own
  // before any handler runs; the page's share is what follows the delivery.
  const afterDelivery = (list) => median(list.map((g) => g.ms - g.delivered));
  const firstAfter = afterDelivery(firstPairs.map((p) => p.graph)), laterAfter = afterDelivery(laterGraphs_);
  console.log(`  of a page's first key, the browser's delivery: trivial ` +
              `${ms(median(firstPairs.map((p) => p.trivial.delivered)))}, ZYLOMETRA ${ms(median(firstPairs.map((p) => p.graph.delivered)))}`);
  console.log(`  ESC to graph after its delivery: first from a link ${ms(firstAfter)}, later ${ms(laterAfter)}  ` +
              `(${percent(firstAfter, laterAfter)})`);
  console.log(`  first frame: trivial ${ms(trivialFirst)}, ZYLOMETRA ${ms(pageFirst)}  ` +
              `(${(pageFirst / trivialFirst).toFixed(2)} x trivial); the program's own ${ms(programFirst)}`);
} finally {
  await browser.close();
  server.close();
}
