// SPDX-License-Identifier: MIT
// The web page without a server and without the network, in the system's
// Chromium: once visited, it opens and draws with the network off (its
// service worker), it is an installable app, the one-file page runs from a
// file, and the three-file page opened from a file says why it cannot run.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, it } from 'node:test';

import {
  firstDifference, launchChromium, launchChromiumProfile, oneFilePage, pageDir, pagePicture, pressKeys, readPgm, runSnap, scriptOf,
  startServer,
} from './page_harness.mjs';

// y = sin x on -3..3 by -1.5..1.5, drawn.
const graphKeys = ['a', 'b', 'Enter', 'ArrowDown', ...'sin x', 'ArrowDown', 'ArrowDown', 'ArrowDown', '-', '3',
                   'ArrowDown', '3', 'Escape'];

describe('ZYLOMETRA web page offline and from a file', () => {
  let browser, server, url, snapped;

  before(async () => {
    ({ server, url } = await startServer());
    browser = await launchChromium();
    const out = runSnap(scriptOf(graphKeys));
    snapped = readPgm(path.join(out, 'final.pgm'));
    fs.rmSync(out, { recursive: true, force: true });
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  async function drawsTheGraph(page) {
    await page.waitForFunction(() => window.zylometra && window.zylometra.state().waiting);
    await pressKeys(page, graphKeys);
    assert.match((await page.evaluate(() => window.zylometra.textRows()))[22], /^f\(x\) = sin x/);
    assert.equal(firstDifference((await pagePicture(page)).pixels, snapped.pixels, snapped.width, 1), null);
  }

  it('opens again and draws with the network off after one visit', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 1000 } });
    try {
      const page = await context.newPage();
      await page.goto(url);
      // The service worker has taken the page's files and controls the page.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel=manifest]');
        const response = await fetch(link.href);
        return { type: response.headers.get('content-type'), body: await response.json() };
      });
      assert.equal(manifest.body.name, 'ZYLOMETRA');
      assert.equal(manifest.body.display, 'standalone');
      assert.ok(manifest.body.icons.some((icon) => parseInt(icon.sizes, 10) >= 192), 'an icon big enough to install');
      await context.setOffline(true);
      await page.reload();
      await drawsTheGraph(page);
    } finally {
      await context.close();
    }
  });

  it('is an app the browser offers to install, with its icons', async () => {
    // Only a browser with a profile of its own installs apps: the tests' contexts are private windows.
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zylometra-profile-'));
    const context = await launchChromiumProfile(profile);
    try {
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
      const devtools = await context.newCDPSession(page);
      const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'what keeps Chromium from installing the page');
      const manifest = await devtools.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, [], 'what Chromium finds wrong in the manifest');
      const icons = JSON.parse(manifest.data).icons;
      for (const icon of icons) {
        const answer = await page.request.get(new URL(icon.src, manifest.url).href);
        assert.equal(answer.status(), 200, `the icon ${icon.src} is served`);
      }
    } finally {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  });

  it('runs as one file opened from the disk', async () => {
    const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
    try {
      const problems = [];
      const requests = [];
      page.on('pageerror', (error) => problems.push(error.message));
      page.on('request', (request) => requests.push(request.url()));
      const file = pathToFileURL(path.join(pageDir, oneFilePage)).href;
      await page.goto(file);
      await drawsTheGraph(page);
      assert.deepEqual(problems, []);
      assert.deepEqual([...new Set(requests)], [file], 'nothing loaded beside the file');
    } finally {
      await page.close();
    }
  });

  it('says in one line why the three-file page cannot run from a file, and where the one-file page is', async () => {
    const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
    try {
      await page.goto(pathToFileURL(path.join(pageDir, 'zylometra.html')).href);
      await page.waitForFunction(() => document.getElementById('notice').textContent.includes('cannot run'));
      const notice = await page.evaluate(() => {
        const element = document.getElementById('notice');
        return { text: element.textContent, link: element.querySelector('a').getAttribute('href') };
      });
      assert.equal(notice.text, 'This page cannot run from a file: the browser does not let it load ' +
                   'zylometra.wasm. Open zylometra-one-file.html instead, the page in one file.');
      assert.equal(notice.link, oneFilePage);
      await page.waitForTimeout(1000);  // and it stays, not overwritten by the failed load
      assert.match(await page.evaluate(() => document.getElementById('notice').textContent), /cannot run/);
    } finally {
      await page.close();
    }
  });

  // A browser too old for the program fails to compile it: the page says so
  // instead of "Loading ZYLOMETRA..." for ever. A program spoilt in the
  // middle of its code stands in for such a browser.
  it('says in one line that the program could not start where the browser cannot compile it', async () => {
    const spoilt = (wasm) => {
      const bytes = Buffer.from(wasm);
      bytes.fill(0xff, bytes.length >> 1, (bytes.length >> 1) + 16);
      return bytes;
    };
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zylometra-spoilt-'));
    const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
    try {
      await page.route('**/zylometra.wasm', async (route) => {
        const response = await route.fetch();
        await route.fulfill({ response, body: spoilt(await response.body()) });
      });
      const onePage = fs.readFileSync(path.join(pageDir, oneFilePage), 'utf8')
        .replace(/(base64,)([A-Za-z0-9+/=]+)/, (all, prefix, text) => prefix + spoilt(Buffer.from(text, 'base64')).toString('base64'));
      fs.writeFileSync(path.join(folder, oneFilePage), onePage);
      for (const [address, says] of [[url, /^ZYLOMETRA could not load its program \(zylometra\.wasm\): /],
                                     [pathToFileURL(path.join(folder, oneFilePage)).href, /^ZYLOMETRA had to stop: /]]) {
        await page.goto(address);
        const notice = () => {
          const element = document.getElementById('notice');
          return !element.hidden && !/^Loading/.test(element.textContent) ? element.textContent : null;
        };
        const text = await (await page.waitForFunction(notice, null, { timeout: 30000 })
          .catch(async () => { throw new Error(`${address} still says ${await page.textContent('#notice')}`); }))
          .jsonValue();
        assert.match(text, says, `${address} says: ${text}`);
        assert.match(text, /WebAssembly|Compil/, `${address} says why: ${text}`);
      }
    } finally {
      await page.close();
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
});
