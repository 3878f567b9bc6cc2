// SPDX-License-Identifier: MIT
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { launchChromium, pageDir } from '../tests/web/page_harness.mjs';
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((q, r) => {
  const name = path.basename(new URL(q.url, 'http://x').pathname);
  fs.readFile(path.join(pageDir, name), (e, b) => e ? r.writeHead(404).end() :
    r.writeHead(200, { 'content-type': types[path.extname(name)] || 'application/octet-stream' }).end(b));
});
await new Promise((res) => server.listen(0, '127.0.0.1', res));
const base = `http://127.0.0.1:${server.address().port}`;
const setup = fs.readFileSync('bench/versus_gnuplot/' + (process.argv[2] || 'sin') + '.keys', 'utf8').replace(/\n/g, '').slice(0, -5);
const browser = await launchChromium({ watched: false });
const context = await browser.newContext({ viewport: { width: 1280, height: 1000 } });
const page = await context.newPage();
await page.goto(`${base}/zylometra.html#keys=${encodeURIComponent(setup)}`);
await page.waitForFunction(() => window.zylometra && window.zylometra.state().waits > 0 && window.zylometra.state().waiting);
await page.waitForTimeout(1500);
const cdp = await context.newCDPSession(page);
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 20 });
await cdp.send('Profiler.start');
for (let i = 0; i < 60; ++i) {
  const w = await page.evaluate(() => window.zylometra.state().waits);
  await page.keyboard.press('Escape');
  await page.waitForFunction((w) => window.zylometra.state().waits > w, w);
  const w2 = await page.evaluate(() => window.zylometra.state().waits);
  await page.keyboard.press('x');
  await page.waitForFunction((w) => window.zylometra.state().waits > w, w2);
}
const { profile } = await cdp.send('Profiler.stop');
const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const self = new Map();
const dt = profile.timeDeltas;
profile.samples.forEach((id, k) => {
  const n = byId.get(id); const name = n.callFrame.functionName || '(anon ' + n.callFrame.url.split('/').pop() + ':' + n.callFrame.lineNumber + ')';
  self.set(name, (self.get(name) || 0) + (dt[k] || 0));
});

const selfById = new Map(); profile.samples.forEach((id, k) => selfById.set(id, (selfById.get(id) || 0) + (dt[k] || 0)));
const incl = new Map();
function walk(id, stack) { const n = byId.get(id); const name = n.callFrame.functionName || '(anon)';
  const own = selfById.get(id) || 0; let sum = own; for (const c of (n.children || [])) sum += walk(c, stack.concat([name]));
  if (!stack.includes(name)) incl.set(name, (incl.get(name) || 0) + sum); return sum; }
walk(profile.nodes[0].id, []);
console.log('--- inclusive');
[...incl.entries()].filter(([n]) => n.startsWith('zylo') || n.includes('main') || n.includes('run_')).sort((a, b) => b[1] - a[1]).slice(0, 45).forEach(([n, t]) => console.log((t / 1000).toFixed(2).padStart(8), n.slice(0, 150)));
const total = [...self.values()].reduce((a, b) => a + b, 0);
console.log('total ms', (total / 1000).toFixed(1));
[...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 40).forEach(([n, t]) => console.log((t / 1000).toFixed(2).padStart(8), n));
await browser.close(); server.close();
