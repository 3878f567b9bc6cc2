// SPDX-License-Identifier: MIT
// The web page in the system's Chromium: the program runs as it does in the
// window, its key presses stay the program's, the canvas shows the curve where
// it belongs, and the page draws exactly what the scripted runner draws for
// the same keys.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import {
  appFiles, canvasPicture, downloadsOf, firstDifference, launchChromium, mainThreadBusy, openPage, pageDir, pageFiles,
  pagePicture, pageText, pixelsWithoutMatch, pressKeys, programState, readPgm, readPngRgb, rgbOf, runSnap, scriptOf,
  startServer,
} from './page_harness.mjs';

// One session, step by step; after each step the program waits for a key and
// the page's picture is kept under the step's name.
const session = [
  { name: 'welcome', keys: [] },
  { name: 'help', keys: ['a'] },
  { name: 'form', keys: ['ArrowUp'] },  // an extended key passes a wait too
  {
    // Rectangular graph; entry 2 retyped and edited to "x*x" with every editing key.
    name: 'typed',
    keys: ['Enter', 'ArrowDown', ...'x+xx*qq', 'Backspace', ...Array(5).fill('ArrowLeft'), 'Insert', '*',
           'Control+G', 'Control+V', 'ArrowRight', 'Delete', 'Control+T'],
  },
  { name: 'graph', keys: ['Escape'] },
  { name: 'back', keys: ['c'] },
  // Entry 5 to "cga lo" (entry 3 is skipped on this form), the same graph at 320 by 200.
  { name: 'cga-lo', keys: ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter', 'Escape'] },
  { name: 'back-again', keys: ['Enter'] },
  { name: 'ended', keys: ['ArrowUp', 'Enter', 'Escape'] },  // quit? yes
];

// The plot of y = x*x for x and y from 0 to 1 in "ega": the plot area is rows
// 0 to 320, column p stands for x = p/640, and samples are 10 columns apart.
const plotBottomRow = 320;
const curveAttribute = 11;  // the first curve after start-up
function curveRowAt(column) {
  const x = column / 640;
  return Math.round(plotBottomRow - plotBottomRow * x * x);
}
// Columns left of 100 run under the caption on row 23.
const checkedColumns = Array.from({ length: 54 }, (_, i) => 100 + 10 * i);

const text = (rows, row) => rows[row - 1];

describe('ZYLOMETRA web page in Chromium', () => {
  let browser, server, page, problems, requests, url;
  const pictures = new Map();
  const keyLog = [];

  before(async () => {
    ({ server, url } = await startServer());
    browser = await launchChromium();
    ({ page, problems, requests } = await openPage(browser, url));
    await page.exposeFunction('logKey', (entry) => keyLog.push(entry));
    // Registered after the page's own handler, so it sees whether that one claimed the key.
    await page.evaluate(() => window.addEventListener('keydown', (event) => window.logKey(
      { key: event.key, ctrl: event.ctrlKey, prevented: event.defaultPrevented })));
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  async function runStep(name) {
    const step = session.find((s) => s.name === name);
    if (step.keys.length > 0) await pressKeys(page, step.keys);
    pictures.set(name, await pagePicture(page));
    return pageText(page);
  }

  it('shows the welcome screen at 4:3, sharply scaled', async () => {
    const rows = await runStep('welcome');
    assert.match(text(rows, 5), /^ {22}ZYLOMETRA/);
    // The page presses a Shift of its own once the program waits; any key would pass this screen.
    await page.waitForTimeout(300);
    const state = await programState(page);
    assert.deepEqual([state.waits, state.queued], [1, 0], 'the page\'s own key is not the program\'s');
    assert.equal(text(rows, 19).slice(0, 27), 'Hit any key to continue... ');
    const layout = await page.evaluate(() => {
      const canvas = document.getElementById('display');
      const box = canvas.getBoundingClientRect();
      return { width: box.width, height: box.height, rendering: getComputedStyle(canvas).imageRendering,
               scrollY: window.scrollY, native: [canvas.width, canvas.height] };
    });
    // The largest 4:3 picture in the 1280 by 1000 page; the canvas holds the
    // 640 by 350 display with each pixel copied twice each way, and the
    // browser smooths the rest of the height (960 / 700).
    assert.deepEqual([layout.width, layout.height], [1280, 960]);
    assert.deepEqual(layout.native, [1280, 700]);
    assert.equal(layout.rendering, 'auto');
    const shown = await canvasPicture(page);
    assert.deepEqual([shown.shotWidth, shown.shotHeight], [1280, 960]);
    assert.equal(firstDifference(shown.rgb, shown.frame, shown.width, 3), null, 'screenshot = frame');
  });

  it('passes the welcome and help screens on key presses', async () => {
    let rows = await runStep('help');
    assert.equal(text(rows, 2).trimEnd(), 'Enter the function in AOS notation using lower case letters only.');
    rows = await runStep('form');
    assert.match(text(rows, 1), /Coordinate system is 2-dimensional parametric /);
  });

  it('leaves keys the program does not use to the browser', async () => {
    const before = await programState(page);
    await page.keyboard.press('F4');
    await page.keyboard.press('Control+A');
    const after = await programState(page);
    assert.deepEqual([after.waits, after.queued, after.waiting], [before.waits, 0, true]);
    const browserKeys = keyLog.filter((k) => k.key === 'F4' || (k.ctrl && k.key.toLowerCase() === 'a'));
    assert.deepEqual(browserKeys.map((k) => k.prevented), [false, false]);
  });

  it('takes a function typed and edited into the form', async () => {
    keyLog.length = 0;
    const rows = await runStep('typed');
    assert.match(text(rows, 1), /2-dimensional rectangular/);
    assert.equal(text(rows, 4).trimEnd(), ' function: y = f(x) = x*x');
    assert.equal(text(rows, 6).slice(64, 78), 'insert mode   ');
    // Every key of the program was kept from the browser: no scrolling, no find, no paste.
    const programKeys = keyLog.filter((k) => !['Control', 'Shift'].includes(k.key));
    assert.equal(programKeys.length, session.find((s) => s.name === 'typed').keys.length);
    assert.deepEqual(programKeys.filter((k) => !k.prevented), []);
    assert.equal(await page.evaluate(() => window.scrollY), 0);
  });

  it('draws the graph on ESC, with the curve where it belongs on the canvas', async () => {
    const rows = await runStep('graph');
    const picture = pictures.get('graph');
    assert.deepEqual([picture.width, picture.height], [640, 350]);
    assert.equal(text(rows, 23).slice(0, 11), 'f(x) = x*x ');
    const shown = await canvasPicture(page);
    assert.equal(firstDifference(shown.rgb, rgbOf(picture), 640, 3), null, 'screenshot = picture');
    const curveColour = picture.colours[curveAttribute];
    assert.notEqual(curveColour, picture.colours[0]);
    for (const column of checkedColumns) {
      const row = curveRowAt(column);
      const at = (row * 640 + column) * 3;
      const seen = (shown.rgb[at] << 16) | (shown.rgb[at + 1] << 8) | shown.rgb[at + 2];
      assert.equal(seen, curveColour, `curve colour at column ${column}, row ${row}`);
      // Nowhere else in this column: the curve is one line, at most a sample step steep.
      for (let y = 0; y <= plotBottomRow; ++y)
        if (Math.abs(y - row) > 10) assert.notEqual(picture.pixels[y * 640 + column], curveAttribute,
                                                    `stray curve pixel at ${column}, ${y}`);
    }
  });

  it('downloads on the picture keys the files zylometra-snap writes for the same keys', async () => {
    assert.equal(await page.evaluate(() => document.getElementById('keys-hint').textContent),
                 'F12 saves the picture, Shift+F12 as SVG, Ctrl+F12 both for print');
    const before = await programState(page);
    const shown = await downloadsOf(page, 'F12', 1);
    const svg = await downloadsOf(page, 'Shift+F12', 1);
    // The PNG is encoded by the browser after the SVG is handed over: sorted by name.
    const print = (await downloadsOf(page, 'Control+F12', 2)).sort((a, b) => a.name.localeCompare(b.name));
    const stem = /^zylometra-\d{4}-\d\d-\d\d-\d{6}/;
    assert.deepEqual([shown, svg, print].flat().map((file) => file.name.replace(stem, 'STEM')),
                     ['STEM.png', 'STEM.svg', 'STEM-print.png', 'STEM-print.svg']);
    const after = await programState(page);
    assert.deepEqual([after.waits, after.queued], [before.waits, 0], 'no picture key reached the program');

    const upToGraph = session.slice(0, session.findIndex((step) => step.name === 'graph') + 1);
    const script = upToGraph.map((step) => scriptOf(step.keys)).join('');
    const asShown = runSnap(script, ['--png', 'shown', '--svg']);
    const forPrint = runSnap(script, ['--png', 'shown', '--svg', '--print']);
    const samePng = (bytes, file) => {
      const scratch = path.join(asShown, 'downloaded.png');
      fs.writeFileSync(scratch, bytes);
      const [a, b] = [readPngRgb(scratch), readPngRgb(file)];
      assert.deepEqual([a.width, a.height], [1280, 960]);
      assert.equal(firstDifference(a.rgb, b.rgb, 1280, 3), null, `${file}: pixels as zylometra-snap's`);
    };
    // The print PNG is the print SVG rasterized by the browser's canvas, the
    // programs' by cairo: the same shapes, their edges and letters smoothed a
    // little differently. Nearly every pixel must find its colour within two
    // pixels in the other picture.
    const nearlySamePng = (bytes, file) => {
      const scratch = path.join(forPrint, 'downloaded.png');
      fs.writeFileSync(scratch, bytes);
      const [a, b] = [readPngRgb(scratch), readPngRgb(file)];
      assert.deepEqual([a.width, a.height], [b.width, b.height], `${file}: the size of zylometra-snap's`);
      const unmatched = pixelsWithoutMatch(a, b) + pixelsWithoutMatch(b, a);
      assert.ok(unmatched <= 0.001 * a.width * a.height,
                `${file}: ${unmatched} pixels without their colour near them in the other picture`);
    };
    samePng(shown[0].bytes, path.join(asShown, 'final.png'));
    assert.ok(svg[0].bytes.equals(fs.readFileSync(path.join(asShown, 'final.svg'))), 'the SVG is zylometra-snap\'s');
    nearlySamePng(print[0].bytes, path.join(forPrint, 'final.png'));
    assert.ok(print[1].bytes.equals(fs.readFileSync(path.join(forPrint, 'final.svg'))), 'the print SVG too');
  });

  it('returns to the form on a key, the function kept', async () => {
    const rows = await runStep('back');
    assert.match(text(rows, 1), /2-dimensional rectangular/);
    assert.equal(text(rows, 4).trimEnd(), ' function: y = f(x) = x*x');
  });

  it('draws the graph of another display mode at its own size', async () => {
    await runStep('cga-lo');
    const picture = pictures.get('cga-lo');
    assert.deepEqual([picture.width, picture.height], [320, 200]);
    const shown = await canvasPicture(page);
    assert.deepEqual([shown.shotWidth, shown.shotHeight], [1280, 960]);
    assert.equal(firstDifference(shown.rgb, rgbOf(picture), 320, 3), null, 'screenshot = picture');
    const rows = await runStep('back-again');
    assert.equal(text(rows, 7).slice(64, 75), 'cga lo mode');
  });

  it('follows the size of the page, in device pixels', async () => {
    const canvasBox = () => page.evaluate(() => {
      const canvas = document.getElementById('display');
      const box = canvas.getBoundingClientRect();
      return [box.width, box.height, canvas.width, canvas.height];
    });
    // The display is in "ega" (640 by 350) on the form; the canvas holds
    // whole copies of its pixels, at most as many as the picture has.
    await page.setViewportSize({ width: 900, height: 620 });  // 20 pixels are the picture keys' line
    await page.waitForFunction(() => document.getElementById('display').getBoundingClientRect().width === 800 &&
                               document.getElementById('display').width === 640);
    assert.deepEqual(await canvasBox(), [800, 600, 640, 350]);
    await page.setViewportSize({ width: 1280, height: 1000 });
    await page.waitForFunction(() => document.getElementById('display').height === 700);
    assert.deepEqual(await canvasBox(), [1280, 960, 1280, 700]);

    const { page: sharp } = await openPage(browser, url, { width: 640, height: 500 }, 2);
    try {
      await sharp.waitForFunction(() => document.getElementById('display').height === 700);
      const box = await sharp.evaluate(() => {
        const canvas = document.getElementById('display');
        const rect = canvas.getBoundingClientRect();
        return [rect.width, rect.height, canvas.width, canvas.height];
      });
      assert.deepEqual(box, [640, 480, 1280, 700]);  // 1280 by 960 device pixels
    } finally {
      await sharp.close();
    }
  });

  it('ends on quit, and a key starts the program again', async () => {
    await runStep('ended');
    assert.match(await page.evaluate(() => window.zylometra.notice()), /The program has ended/);
    await pressKeys(page, ['x']);
    assert.match(text(await pageText(page), 5), /ZYLOMETRA/);
    assert.equal(await page.evaluate(() => window.zylometra.notice()), '');
  });

  it('shows the message of a function it cannot read, then the form at that entry', async () => {
    // The program was started again by the last test and waits on its welcome screen.
    // Shift gives capitals, which are taken as small letters.
    const keys = ['a', 'b', 'ArrowDown', 'S', 'I', 'N', '(', 'T', ')', ')', 'Escape'];
    await pressKeys(page, keys);
    assert.equal(text(await pageText(page), 2).trimEnd(), 'error in functionsin(t))');
    assert.equal(await page.evaluate(() => window.zylometra.notice()), '', 'the program goes on');
    const message = await pagePicture(page);
    await pressKeys(page, ['x']);
    const rows = await pageText(page);
    assert.match(text(rows, 3), /^Curve      x = f\(t\) = sin\(t\)\) /);
    const out = runSnap(`${scriptOf(keys)}<snap message>x`);
    try {
      const native = readPgm(path.join(out, 'message.pgm'));
      assert.equal(firstDifference(message.pixels, native.pixels, native.width, 1), null);
      const form = readPgm(path.join(out, 'final.pgm'));
      assert.equal(firstDifference((await pagePicture(page)).pixels, form.pixels, form.width, 1), null);
    } finally {
      fs.rmSync(out, { recursive: true, force: true });
    }
  });

  it('draws exactly what the scripted runner draws for the same keys', () => {
    const script = session.map((step) => scriptOf(step.keys) + (step.name === 'ended' ? '' : `<snap ${step.name}>`));
    const out = runSnap(script.join(''));
    try {
      for (const step of session) {
        const file = path.join(out, step.name === 'ended' ? 'final' : step.name);
        const native = readPgm(`${file}.pgm`);
        const web = pictures.get(step.name);
        assert.deepEqual([web.width, web.height], [native.width, native.height], step.name);
        assert.equal(firstDifference(web.pixels, native.pixels, web.width, 1), null, `${step.name}: attributes`);
        const nativeRgb = readPngRgb(`${file}.png`);
        assert.equal(firstDifference(rgbOf(web), nativeRgb.rgb, web.width, 3), null, `${step.name}: colours`);
      }
    } finally {
      fs.rmSync(out, { recursive: true, force: true });
    }
  });

  it('loaded nothing but its own files, without errors', () => {
    assert.deepEqual(problems, []);
    // blob: addresses are the page's own pictures (the print SVG it draws for the print PNG).
    const own = [...pageFiles, ...appFiles].map((name) => new URL(name, url).href);
    const asked = [...new Set(requests)].filter((address) => !address.startsWith(`blob:${new URL(url).origin}/`));
    assert.deepEqual(asked.filter((request) => !own.includes(request)), []);
    for (const name of pageFiles) assert.ok(asked.includes(new URL(name, url).href), `${name} was not loaded`);
  });
});

describe('ZYLOMETRA web page size and start', () => {
  it('shows the welcome screen before its program has loaded, the picture the program then shows', async () => {
    const { server, url } = await startServer();
    const browser = await launchChromium();
    try {
      const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      await page.route('**/zylometra.wasm', async (route) => { await held; await route.continue(); });
      await page.goto(url, { waitUntil: 'commit' });
      await page.waitForFunction(() => window.zylometraWelcomeMs !== undefined);
      // The canvas at the display's own size, before the program has drawn anything.
      const early = await page.evaluate(() => {
        const canvas = document.getElementById('display');
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const rgb = [];
        for (let i = 0; i < data.length; i += 4) rgb.push(data[i], data[i + 1], data[i + 2]);
        return { width: canvas.width, height: canvas.height, rgb, program: canvas.dataset.program || '' };
      });
      assert.equal(early.program, '', 'the program had not drawn yet');
      release();
      await page.waitForFunction(() => window.zylometra && window.zylometra.state().waits > 0);
      const first = await pagePicture(page);
      assert.deepEqual([early.width, early.height], [first.width, first.height]);
      assert.equal(firstDifference(early.rgb, rgbOf(first), first.width, 3), null,
                   'the welcome screen drawn before the program is its first frame ' +
                   '(node hosts/web/make-welcome.mjs makes it again)');
      await page.close();
    } finally {
      await browser.close();
      server.close();
    }
  });

  it('is under 1 MB and shows its first frame', async (t) => {
    const bytes = pageFiles.map((name) => fs.statSync(path.join(pageDir, name)).size);
    const total = bytes.reduce((a, b) => a + b, 0);
    t.diagnostic(`page size: ${pageFiles.map((n, i) => `${n} ${bytes[i]}`).join(', ')}; total ${total} bytes`);
    assert.ok(total < 1024 * 1024, `page of ${total} bytes`);
    const { server, url } = await startServer();
    const browser = await launchChromium();
    try {
      const shown = [], program = [];
      for (let run = 0; run < 5; ++run) {
        const { page } = await openPage(browser, url);
        const state = await programState(page);
        shown.push(state.firstShownMs);
        program.push(state.firstFrameMs);
        await page.close();
      }
      const listed = (times) => times.sort((a, b) => a - b).map((ms) => ms.toFixed(0)).join(' ');
      t.diagnostic(`time to the first picture (ms, 5 fresh pages): ${listed(shown)}; ` +
                   `to the program's own first frame: ${listed(program)}`);
    } finally {
      await browser.close();
      server.close();
    }
  });
});

// The page at rest and at sizes far past any screen: an idle page wakes only
// to blink, and the canvas (with the program's memory behind it) stays at the
// size one screen needs.
describe('ZYLOMETRA web page at rest and at huge sizes', () => {
  let browser, server, url;

  before(async () => {
    ({ server, url } = await startServer());
    browser = await launchChromium();
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  // The bound tells a page that polls (tens of per cent) from one that wakes
  // only to blink; a blink costs more on a loaded machine, hence 2%.
  it('uses under 2% of the main thread while it waits for a key', async (t) => {
    const { page } = await openPage(browser, url);
    try {
      await pressKeys(page, ['a', 'b']);  // the form, with its cursor blinking
      const busy = await mainThreadBusy(page, 5000);
      t.diagnostic(`main thread busy ${(busy * 1000).toFixed(1)} ms in 5 s idle: ${(busy / 5 * 100).toFixed(2)}%`);
      assert.ok(busy / 5 < 0.02, `idle page busy ${(busy / 5 * 100).toFixed(2)}% of the time`);
      await pressKeys(page, ['x']);  // and a key still reaches it at once
    } finally {
      await page.close();
    }
  });

  for (const [width, height] of [[8000, 6000], [16384, 16384]]) {
    it(`keeps its canvas and memory bounded at a ${width} by ${height} page`, async (t) => {
      const { page } = await openPage(browser, url, { width, height });
      try {
        await pressKeys(page, ['a']);
        const { memoryBytes } = await programState(page);
        const canvas = await page.evaluate(() => {
          const c = document.getElementById('display');
          return { width: c.width, height: c.height, cssWidth: c.getBoundingClientRect().width };
        });
        t.diagnostic(`canvas ${canvas.width}x${canvas.height} shown ${canvas.cssWidth.toFixed(0)} wide; ` +
                     `WebAssembly memory ${(memoryBytes / 1048576).toFixed(1)} MiB`);
        assert.ok(canvas.width <= 4096 && canvas.height <= 3072, `canvas ${canvas.width}x${canvas.height}`);
        assert.ok(memoryBytes <= 96 * 1048576, `WebAssembly memory of ${memoryBytes} bytes`);
        assert.ok(canvas.cssWidth > width * 0.9 || canvas.cssWidth > height * 4 / 3 * 0.9,
                  'the picture still fills the page');
      } finally {
        await page.close();
      }
    });
  }
});
