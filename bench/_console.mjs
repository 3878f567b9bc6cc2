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
const browser = await launchChromium({ watched: false });
const page = await browser.newPage();
page.on('console', (m) => console.log('console:', m.text()));
page.on('pageerror', (e) => console.log('error:', e.stack));
await page.goto(`http://127.0.0.1:${server.address().port}/zylometra.html`, { waitUntil: 'commit' });
await page.waitForTimeout(3000);
console.log(await page.evaluate(() => JSON.stringify(window.zylometra && window.zylometra.state())));
await browser.close(); server.close();
