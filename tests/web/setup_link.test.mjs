// SPDX-License-Identifier: MIT
// Set-up links on the web page in the system's Chromium: a link with a set-up
// in its address (#keys=, URL-encoded) opens the page with it typed ahead and
// shows what zylometra-snap shows for the same script; F2 puts a link to the
// set-up as it stands on the clipboard and under the display.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import {
  firstDifference, launchChromium, pagePicture, pressKeys, programState, readPgm, snapTool, startServer,
} from './page_harness.mjs';

// zylometra-snap on a script: the attributes of its final picture, and the set-up it writes.
function snapOf(script) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'zylometra-link-'));
  try {
    const setupFile = path.join(out, 'setup.keys');
    execFileSync(snapTool, ['--out', out, '--setup-out', setupFile, '--keys', script],
                 { stdio: ['ignore', 'ignore', 'inherit'] });
    return { pixels: readPgm(path.join(out, 'final.pgm')).pixels, setup: fs.readFileSync(setupFile, 'utf8') };
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
}

// Links leave out the script's line ends.
const linkTo = (url, script) => `${url}#keys=${encodeURIComponent(script.replace(/\n/g, ''))}`;

describe('ZYLOMETRA web page set-up links', () => {
  let browser, server, url, context;

  before(async () => {
    ({ server, url } = await startServer());
    browser = await launchChromium();
    context = await browser.newContext({ viewport: { width: 1280, height: 1000 },
                                         permissions: ['clipboard-read', 'clipboard-write'] });
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  // Opens a link and waits until the program waits for a key with nothing left to type.
  async function open(link) {
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(link);
    await page.waitForFunction(() => window.zylometra && window.zylometra.state().waits > 0);
    return { page, problems };
  }

  async function pressF2(page) {
    const before = await page.evaluate(() => window.zylometra.setupLink());
    await page.keyboard.press('F2');
    await page.waitForFunction((old) => window.zylometra.setupLink() !== old, before);
    await page.waitForFunction(() => window.zylometra.setupLabel().includes('(copied)'));
    return page.evaluate(() => window.zylometra.setupLink());
  }

  // A rectangular graph of sin x on -3..3 in "cga hi", as a teacher typed it.
  const lesson = snapOf('ab<ret><down>sin x<down><down><ret><ret><down>-3<down>3<down>').setup;

  it('opens a link with its set-up typed ahead, as zylometra-snap shows it', async () => {
    const { page, problems } = await open(linkTo(url, lesson));
    const snapped = snapOf(lesson);
    assert.equal(firstDifference((await pagePicture(page)).pixels, snapped.pixels, 640, 1), null);
    assert.match((await page.evaluate(() => window.zylometra.textRows()))[3], /y = f\(x\) = sin x/);
    assert.deepEqual(problems, []);
    await page.close();
  });

  it('shares the set-up as it stands on F2, the value being typed included', async () => {
    const { page } = await open(linkTo(url, lesson));
    assert.equal(await pressF2(page), linkTo(url, snapOf(lesson).setup), 'an unchanged set-up links to itself');
    const keys = ['ArrowDown', 'c', 'o', 's', ' ', 'x'];  // retyping the function, not yet left
    await pressKeys(page, keys);
    const changed = snapOf(lesson + '<down>cos x');
    const link = await pressF2(page);
    assert.equal(link, linkTo(url, changed.setup));
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link, 'the link is on the clipboard');
    const shown = await page.evaluate(() => {
      const bar = document.getElementById('setup');
      const canvas = document.getElementById('display').getBoundingClientRect();
      return { text: bar.textContent, href: document.getElementById('setup-link').href,
               top: bar.getBoundingClientRect().top, canvasBottom: canvas.bottom };
    });
    assert.equal(shown.href, link);
    assert.ok(shown.text.startsWith('Link to this set-up (copied): '), shown.text);
    assert.ok(shown.top >= shown.canvasBottom - 0.5, 'the link stands under the display');
    assert.equal((await programState(page)).queued, 0, 'F2 did not reach the program');
    await page.close();

    // The shared link opens the changed set-up.
    const reopened = await open(link);
    assert.equal(firstDifference((await pagePicture(reopened.page)).pixels, snapOf(changed.setup).pixels, 640, 1),
                 null);
    await reopened.page.close();
  });

  it('says so under the display when the address holds no readable set-up, and starts without it', async () => {
    for (const hash of ['#keys=ab%3Cfoo%3E', '#keys=%E0%A4%A']) {
      const { page } = await open(url + hash);
      assert.match(await page.evaluate(() => window.zylometra.notice()), /set-up in the address/);
      assert.match((await page.evaluate(() => window.zylometra.textRows()))[4], /ZYLOMETRA/);
      await page.close();
    }
  });
});
