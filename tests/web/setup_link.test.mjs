// SPDX-License-Identifier: MIT
// Set-up links on the web page in the system's Chromium: a link with a set-up
// in its address opens the page with it typed ahead and shows what
// zylometra-snap shows for the same script; F2 puts a short link to the
// set-up as it stands on the clipboard and under the display; a link cut
// short, changed or far too long is said in one line; a reload keeps the
// work; a key of the user's stops the typing ahead.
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

// Links as older pages wrote them: the script URL-encoded, its line ends left out.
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

  it('opens an older page\'s link with its set-up typed ahead, as zylometra-snap shows it', async () => {
    const { page, problems } = await open(linkTo(url, lesson));
    const snapped = snapOf(lesson);
    assert.equal(firstDifference((await pagePicture(page)).pixels, snapped.pixels, 640, 1), null);
    assert.match((await page.evaluate(() => window.zylometra.textRows()))[3], /y = f\(x\) = sin x/);
    assert.deepEqual(problems, []);
    await page.close();
  });

  it('shares the set-up as it stands on F2 in a short link, the value being typed included', async (t) => {
    const { page } = await open(linkTo(url, lesson));
    const unchanged = await pressF2(page);
    const keys = ['ArrowDown', 'c', 'o', 's', ' ', 'x'];  // retyping the function, not yet left
    await pressKeys(page, keys);
    const changed = snapOf(lesson + '<down>cos x');
    const link = await pressF2(page);
    assert.notEqual(link, unchanged);
    // A function and four limits changed: short, and nothing a mail program breaks a line at.
    assert.ok(link.length <= 200, `${link.length} characters: ${link}`);
    t.diagnostic(`F2 link of a function and four limits: ${link.length} characters: ${link}`);
    assert.match(link.slice(url.length), /^#s=[A-Za-z0-9._]+$/);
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

    // The shared link opens the changed set-up, and F2 there gives the same link.
    const reopened = await open(link);
    assert.equal(firstDifference((await pagePicture(reopened.page)).pixels, snapOf(changed.setup).pixels, 640, 1),
                 null);
    assert.equal(await pressF2(reopened.page), link);
    await reopened.page.close();

    // Cut short as a mail program may cut it, or changed: one line, and the form at its defaults.
    const defaults = snapOf(snapOf('').setup);
    for (const damaged of [link.slice(0, -5), link.slice(0, link.length - 30), link.replace('cosSx', 'sinSx')]) {
      assert.notEqual(damaged, link);
      const { page: cut, problems } = await open(damaged);
      await cut.waitForFunction(() => window.zylometra.state().waiting);
      assert.equal(await cut.evaluate(() => window.zylometra.notice()),
                   'This link is incomplete; the form is at its defaults.');
      assert.equal(firstDifference((await pagePicture(cut)).pixels, defaults.pixels, 640, 1), null, damaged);
      assert.deepEqual(problems, []);
      await cut.close();
    }
  });

  it('refuses a link far too long at once, in one line', async () => {
    // As long as a browser takes: typed ahead, it once held the page for minutes.
    const started = Date.now();
    const { page } = await open(`${url}#keys=ab${'x'.repeat(2096900)}`);
    assert.match(await page.evaluate(() => window.zylometra.notice()),
                 /^This link is too long \(over 65536 characters\); the program starts without it.$/);
    assert.match((await page.evaluate(() => window.zylometra.textRows()))[4], /ZYLOMETRA/);
    const seconds = (Date.now() - started) / 1000;
    assert.ok(seconds < 20, `the page took ${seconds} s to start`);
    await page.close();
  });

  it('stops typing a link ahead at a key of the user\'s own', async () => {
    // Sixty thousand keys, on a CPU slowed down twenty times: seconds of typing ahead.
    const long = `ab<ret><down>${'x'.repeat(60000)}`;
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 20 });
    await page.goto(linkTo(url, long));
    await page.waitForFunction(() => window.zylometra && window.zylometra.state().firstFrameMs !== null);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.zylometra.state().waits > 0 && window.zylometra.state().waiting,
                               null, { timeout: 60000 });
    assert.equal(await page.title(), 'ZYLOMETRA - lesson stopped');
    assert.match(await page.evaluate(() => window.zylometra.notice()), /^lesson stopped/);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await page.close();
  });

  it('keeps the work in the address, so a reload brings it back', async () => {
    const { page } = await open(url);
    assert.equal(await page.evaluate(() => window.location.hash), '', 'nothing kept at the defaults');
    await pressKeys(page, ['a', 'b', 'Enter', 'ArrowDown', ...'tan x']);
    // The program keeps its work once the typing pauses, which may also have
    // happened halfway through the typing; the page writes it at once when asked.
    const { waits } = await programState(page);
    await page.waitForFunction((typed) => window.zylometra.state().keptAtWait >= typed, waits);
    await page.evaluate(() => window.zylometra.keepWorkNow());
    const kept = await page.evaluate(() => window.location.hash);
    assert.match(kept, /^#s=[A-Za-z0-9._]+$/);
    await page.reload();
    await page.waitForFunction(() => window.zylometra && window.zylometra.state().waits > 0);
    const rows = await page.evaluate(() => window.zylometra.textRows());
    assert.match(rows[3], /y = f\(x\) = tan x/);
    await page.close();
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
