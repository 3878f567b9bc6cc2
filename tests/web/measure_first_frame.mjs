// SPDX-License-Identifier: MIT
// Time to the first frame of the page, in fresh browser contexts (no cache),
// with the CPU as it is and slowed down four times:
//   node measure_first_frame.mjs [loads]
// Prints, per CPU rate, the median, fastest and slowest time from the start of
// navigation to the first picture on the canvas (the page's welcome screen,
// drawn before the program has loaded), the median time to the program's own
// first frame, and when the wasm had arrived.
import { launchChromium, startServer } from './page_harness.mjs';

const loads = Number(process.argv[2] || 11);
const { server, url } = await startServer();
const browser = await launchChromium();

async function loadOnce(rate) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 1000 } });
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    await page.goto(url);
    await page.waitForFunction(() => window.zylometra && window.zylometra.state().firstFrameMs !== null);
    return await page.evaluate(() => ({
      firstShown: window.zylometra.state().firstShownMs,
      firstFrame: window.zylometra.state().firstFrameMs,
      wasmArrived: performance.getEntriesByType('resource').find((e) => e.name.endsWith('.wasm')).responseEnd,
    }));
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
  for (const rate of [1, 4]) {
    const runs = [];
    for (let i = 0; i < loads; ++i) runs.push(await loadOnce(rate));
    const shown = runs.map((r) => r.firstShown);
    console.log(`CPU x${rate}: first picture median ${median(shown).toFixed(0)} ms, ` +
                `fastest ${Math.min(...shown).toFixed(0)}, slowest ${Math.max(...shown).toFixed(0)}; ` +
                `the program's own first frame ${median(runs.map((r) => r.firstFrame)).toFixed(0)} ms; ` +
                `wasm arrived at ${median(runs.map((r) => r.wasmArrived)).toFixed(0)} ms (median)`);
  }
} finally {
  await browser.close();
  server.close();
}
