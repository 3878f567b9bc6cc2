// SPDX-License-Identifier: MIT
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { launchChromium, pageDir } from '../tests/web/page_harness.mjs';
import { chromium } from '../tests/web/node_modules/playwright-core/index.mjs';
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((q, r) => {
  const name = path.basename(new URL(q.url, 'http://x').pathname);
  fs.readFile(path.join(pageDir, name), (e, b) => e ? r.writeHead(404).end() :
    r.writeHead(200, { 'content-type': types[path.extname(name)] || 'application/octet-stream' }).end(b));
});
await new Promise((res) => server.listen(0, '127.0.0.1', res));
const base = `http://127.0.0.1:${server.address().port}`;
const setup = fs.readFileSync('bench/versus_gnuplot/' + (process.argv[2] || 'sin') + '.keys', 'utf8').replace(/\n/g, '').slice(0, -5);
const browser = process.env.JSFLAGS ? await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--disable-gpu', '--no-sandbox', '--js-flags=' + process.env.JSFLAGS] }) : await launchChromium({ watched: false });
for (let round = 0; round < 3; ++round) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 1000 } });
  const page = await context.newPage();
  await page.goto(`${base}/zylometra.html#keys=${encodeURIComponent(setup)}`);
  await page.waitForFunction(() => window.zylometra && window.zylometra.state().waits > 0 && window.zylometra.state().waiting);
  await page.evaluate(() => { window.__t = []; window.zylometra.onWait(() => { document.getElementById('display').getContext('2d').getImageData(0,0,1,1); window.__t.push(['drawn', performance.now()]); }); });
  for (let i = 0; i < 5; ++i) {
    if (i > 0) { const n = await page.evaluate(() => window.__t.filter(e => e[0]==='drawn').length); await page.keyboard.press('x'); await page.waitForFunction((n) => window.__t.filter(e => e[0]==='drawn').length > n, n); await page.evaluate(() => { window.__t = []; }); }
    const n = await page.evaluate(() => window.__t.filter(e => e[0]==='drawn').length);
    await page.evaluate(() => { window.__t = []; });
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.__t.some(e => e[0]==='drawn'));
    const t = await page.evaluate(() => window.__t);
    const t0 = t[0][1];
    console.log(`round ${round} graph ${i}: ` + t.map(e => `${e[0]}${e.length > 2 ? '(' + e[2] + 'x' + e[3] + ')' : ''}@${(e[1]-t0).toFixed(2)}`).join(' '));
  }
  await context.close();
}
await browser.close(); server.close();
