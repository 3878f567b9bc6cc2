// SPDX-License-Identifier: MIT
// The web page on touch screens, in the system's Chromium with touch
// emulated: a phone held upright and a tablet. The display fills the width
// at 4:3 with the key bar under it and nothing to scroll, and a graph is set
// up and drawn with taps on the bar and the on-screen keyboard's text alone,
// as zylometra-snap draws it for the same keys; a key of the bar looks
// pressed only while it is held. With ZYLOMETRA_SCREENSHOTS
// set to a folder, the layouts are saved there as pictures to look at.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { firstDifference, launchChromium, pagePicture, readPgm, runSnap, startServer } from './page_harness.mjs';

const devices = [
  { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true },
  { name: 'tablet', viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true },
];

// y = sin x on -3..3 by -1.5..1.5: what is typed comes from the device's
// keyboard as text, the other keys are taps on the bar.
const session = [
  { text: 'a' }, { text: 'b' }, { tap: 'RETURN' }, { tap: 'down' }, { text: 'sin x' },
  { tap: 'down' }, { tap: 'down' }, { tap: 'down' }, { text: '-3' }, { tap: 'down' }, { text: '3' },
  { tap: 'down' }, { text: '-1.5' }, { tap: 'down' }, { text: '1.5' }, { tap: 'ESC' },
];
const script = 'ab<ret><down>sin x<down><down><down>-3<down>3<down>-1.5<down>1.5<esc>';

describe('ZYLOMETRA web page on touch screens', () => {
  let browser, server, url, snapped;

  before(async () => {
    ({ server, url } = await startServer());
    browser = await launchChromium();
    const out = runSnap(script);
    snapped = readPgm(path.join(out, 'final.pgm'));
    fs.rmSync(out, { recursive: true, force: true });
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  // Waits until the program has taken every key and waits for the next.
  async function settled(page, waitsBefore) {
    await page.waitForFunction((waits) => {
      const state = window.zylometra.state();
      return state.waits > waits && state.waiting && state.queued === 0;
    }, waitsBefore);
  }

  for (const device of devices) {
    it(`fits a ${device.name} (${device.viewport.width} by ${device.viewport.height}) and draws with taps and text`,
       async (t) => {
         const context = await browser.newContext({ ...device, hasTouch: true });
         try {
           const page = await context.newPage();
           const problems = [];
           page.on('pageerror', (error) => problems.push(error.message));
           await page.goto(url);
           await page.waitForFunction(() => window.zylometra && window.zylometra.state().waiting);

           const layout = await page.evaluate(() => {
             const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
             return { canvas: box('display'), bar: box('touch-bar'), innerHeight: window.innerHeight,
                      scrollHeight: document.documentElement.scrollHeight,
                      scrollWidth: document.documentElement.scrollWidth,
                      buttons: [...document.querySelectorAll('#touch-bar button')].map((b) => b.title) };
           });
           const { width, height } = device.viewport;
           assert.deepEqual([layout.canvas.left, layout.canvas.top, layout.canvas.width], [0, 0, width]);
           assert.ok(Math.abs(layout.canvas.height - width * 3 / 4) <= 1, `display height ${layout.canvas.height}`);
           assert.ok(layout.bar.top >= layout.canvas.bottom - 0.5, 'the bar is under the display');
           assert.ok(layout.bar.bottom <= height, `bar down to ${layout.bar.bottom}`);
           assert.ok(layout.scrollHeight <= height && layout.scrollWidth <= width,
                     `page of ${layout.scrollWidth} by ${layout.scrollHeight}: it scrolls`);
           for (const name of ['ESC', 'RETURN', 'left', 'up', 'down', 'right', 'Ins', 'Del', 'Backspace',
                               'Page Up: a lesson\'s step back', 'Page Down: a lesson\'s next step'])
             assert.ok(layout.buttons.includes(name), `no ${name} on the bar`);
           assert.ok(layout.buttons.some((b) => b.startsWith('F2')) && layout.buttons.some((b) => b.startsWith('F12')));
           if (process.env.ZYLOMETRA_SCREENSHOTS)
             await page.screenshot({ path: path.join(process.env.ZYLOMETRA_SCREENSHOTS, `${device.name}-welcome.png`) });

           await page.tap('#display');  // brings up the device's keyboard
           assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
           for (const step of session) {
             const { waits } = await page.evaluate(() => window.zylometra.state());
             if (step.text) await page.keyboard.insertText(step.text);
             else await page.tap(`#touch-bar button[title="${step.tap}"]`);
             await settled(page, waits);
             if (step.text === '1.5' && process.env.ZYLOMETRA_SCREENSHOTS)
               await page.screenshot({ path: path.join(process.env.ZYLOMETRA_SCREENSHOTS, `${device.name}-form.png`) });
           }
           const rows = await page.evaluate(() => window.zylometra.textRows());
           assert.match(rows[22], /^f\(x\) = sin x/);
           assert.equal(firstDifference((await pagePicture(page)).pixels, snapped.pixels, snapped.width, 1), null,
                        'the graph as zylometra-snap draws it');
           assert.equal(await page.evaluate(() => document.activeElement.id), 'typing', 'the keyboard stayed up');
           if (process.env.ZYLOMETRA_SCREENSHOTS)
             await page.screenshot({ path: path.join(process.env.ZYLOMETRA_SCREENSHOTS, `${device.name}-graph.png`) });
           assert.deepEqual(problems, []);
           t.diagnostic(`display ${layout.canvas.width} by ${layout.canvas.height}, bar to ${layout.bar.bottom}`);
         } finally {
           await context.close();
         }
       });
  }

  it('shows a key of the bar pressed only while it is held', async () => {
    const context = await browser.newContext({ ...devices[0], hasTouch: true });
    try {
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => window.zylometra && window.zylometra.state().waiting);
      const backgrounds = () => page.evaluate(() => [...document.querySelectorAll('#touch-bar button')]
        .map((button) => `${button.title}: ${getComputedStyle(button).backgroundColor}`));
      const resting = await backgrounds();
      // The pupil's first tap passes the welcome screen and brings up the
      // device's keyboard; the next ones type on the form.
      for (const title of ['ESC', 'down', 'RETURN']) {
        const { waits } = await page.evaluate(() => window.zylometra.state());
        await page.tap(`#touch-bar button[title="${title}"]`);
        await settled(page, waits);
      }
      assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
      assert.deepEqual(await backgrounds(), resting);
      const held = '#touch-bar button[title="down"]';
      await page.dispatchEvent(held, 'pointerdown', { pointerType: 'touch', isPrimary: true });
      assert.notDeepEqual(await backgrounds(), resting, 'a key held down looks pressed');
      await page.dispatchEvent(held, 'pointercancel', { pointerType: 'touch', isPrimary: true });
      assert.deepEqual(await backgrounds(), resting, 'and no longer once the touch is taken away');
    } finally {
      await context.close();
    }
  });

  it('says that a link is cut short in one line under the display, on a phone too', async () => {
    const context = await browser.newContext({ ...devices[0], hasTouch: true });
    try {
      const page = await context.newPage();
      await page.goto(`${url}#s=RDsinSxDDDM3D3D.0badc0de`);
      await page.waitForFunction(() => window.zylometra && window.zylometra.state().waiting);
      const notice = await page.evaluate(() => {
        const element = document.getElementById('notice');
        const box = element.getBoundingClientRect();
        const style = getComputedStyle(element);
        const lineHeight = parseFloat(style.lineHeight) || parseFloat(style.fontSize) * 1.2;
        return { text: element.textContent, top: box.top, lines: (box.height - parseFloat(style.paddingTop) -
                 parseFloat(style.paddingBottom)) / lineHeight,
                 displayBottom: document.getElementById('display').getBoundingClientRect().bottom };
      });
      assert.equal(notice.text, 'This link is incomplete; the form is at its defaults.');
      assert.ok(notice.lines < 1.5, `${notice.lines.toFixed(1)} lines`);
      assert.ok(Math.abs(notice.top - notice.displayBottom) < 1, 'right under the display');
      if (process.env.ZYLOMETRA_SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.ZYLOMETRA_SCREENSHOTS, 'phone-cut-link.png') });
    } finally {
      await context.close();
    }
  });

  it('shows no key bar and no typing field without a touch screen', async () => {
    const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
    try {
      await page.goto(url);
      await page.waitForFunction(() => window.zylometra && window.zylometra.state().waiting);
      assert.deepEqual(await page.evaluate(() => [document.getElementById('touch-bar').hidden,
                                                 document.getElementById('typing').hidden]), [true, true]);
    } finally {
      await page.close();
    }
  });
});
