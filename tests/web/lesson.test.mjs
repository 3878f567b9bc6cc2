// SPDX-License-Identifier: MIT
// Lessons of steps on the web page in the system's Chromium: a link with a
// lesson that zylometra-snap --lesson-out wrote opens at its first step, and
// Page Down and Page Up step it; each step shows what zylometra-snap --open
// shows at the same step. A key of the user's own is theirs, and Page Down
// still goes on.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { firstDifference, launchChromium, pagePicture, pressKeys, readPgm, snapTool, startServer } from './page_harness.mjs';

// Two curves over each other, then a new graph: a surface.
const session = 'ab<ret><down>sin x<down><down><down>-3.2<down>3.2<down>-2<down>2<down>2<esc>' +
  'a<up><up><up><up><ret><down><down><down><down><down>cos x<esc>' +
  'a<up><up><up><up><ret><down><down><down><down><ret><ret><ret><down>sin x*cos y' +
  '<down><down><down><down><down><ret><down><down><down><down><down><down><down>-1<down>1<esc>a';

// The lesson of the session, and the attributes of each step as zylometra-snap --open shows it.
function lessonAndSteps() {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'zylometra-lesson-'));
  try {
    const lesson = path.join(out, 'lesson.keys');
    execFileSync(snapTool, ['--out', path.join(out, 'session'), '--lesson-out', lesson, '--keys', session],
                 { stdio: ['ignore', 'ignore', 'inherit'] });
    execFileSync(snapTool, ['--out', path.join(out, 'steps'), '--open', lesson, '--keys',
                            '<snap s1><pgdn><snap s2><pgdn><snap s3>'], { stdio: ['ignore', 'ignore', 'inherit'] });
    const step = (n) => readPgm(path.join(out, 'steps', `s${n}.pgm`)).pixels;
    return { text: fs.readFileSync(lesson, 'utf8'), steps: [null, step(1), step(2), step(3)] };
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
}

describe('ZYLOMETRA web page lessons', () => {
  let browser, server, url;

  before(async () => {
    ({ server, url } = await startServer());
    browser = await launchChromium();
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  it('opens a lesson at its first step and steps it with Page Down and Page Up', async () => {
    const { text, steps } = lessonAndSteps();
    const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(`${url}#keys=${encodeURIComponent(text.replace(/\n/g, ''))}`);
    await page.waitForFunction(() => window.zylometra && window.zylometra.state().waiting);
    const shows = async (n, after) =>
      assert.equal(firstDifference((await pagePicture(page)).pixels, steps[n], 640, 1), null, `step ${n} ${after}`);
    await shows(1, 'when opened');
    await pressKeys(page, ['PageDown']);
    await shows(2, 'after Page Down');
    await pressKeys(page, ['PageDown']);
    await shows(3, 'after a second Page Down');
    await pressKeys(page, ['PageUp']);
    await shows(2, 'after Page Up');
    await pressKeys(page, ['PageDown']);
    await shows(3, 'after Page Up and Page Down');
    // The address keeps the whole lesson, not the last form of it, so a reload opens it again.
    await page.evaluate(() => window.zylometra.keepWorkNow());
    assert.equal(await page.evaluate(() => window.location.hash),
                 `#keys=${encodeURIComponent(text.replace(/\n/g, ''))}`);
    assert.deepEqual(problems, []);
    await page.close();
  });
});
