#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Makes hosts/web/welcome.json: the program's welcome screen at the display's
// own size, as zylometra-snap draws it, in runs of colour. The page draws it
// from its first paint, before the program has loaded, at once (a picture
// would be decoded later); the browser test checks that it is still the
// program's first frame. Run it again when the welcome screen changes:
//   node hosts/web/make-welcome.mjs [ZYLOMETRA_SNAP]
//
// The picture: `colours` (#rrggbb), `rows` (each distinct pixel row as runs
// "<colour letter><length>", a for the first colour) and `rowOf` (for each
// pixel row, the index of its distinct row).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const snap = process.argv[2] || path.join(top, 'build', 'release', 'zylometra-snap');
const out = fs.mkdtempSync(path.join(os.tmpdir(), 'zylometra-welcome-'));
try {
  fs.writeFileSync(path.join(out, 'none.keys'), '');
  execFileSync(snap, ['--png=native', '--out', path.join(out, 'pictures'), path.join(out, 'none.keys')]);
  const attributes = readPgm(path.join(out, 'pictures', 'final.pgm'));
  const palette = readPalette(path.join(out, 'pictures', 'final.png'));
  const file = path.join(top, 'hosts', 'web', 'welcome.json');
  fs.writeFileSync(file, JSON.stringify(runsOf(attributes, palette)) + '\n');
  console.log(`made hosts/web/welcome.json (${fs.statSync(file).size} bytes)`);
} finally {
  fs.rmSync(out, { recursive: true, force: true });
}

// The attribute of each pixel (zylometra-snap's NAME.pgm).
function readPgm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.subarray(0, 32).toString('latin1').match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  if (!header) throw new Error(`${file} is not a binary PGM`);
  const [whole, width, height] = header;
  return { width: Number(width), height: Number(height), pixels: bytes.subarray(whole.length) };
}

// The colour of each attribute: the palette of zylometra-snap's NAME.png, indexed by attribute.
function readPalette(file) {
  const bytes = fs.readFileSync(file);
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    if (bytes.toString('latin1', at + 4, at + 8) === 'PLTE') {
      const colours = [];
      for (let i = 0; i < length; i += 3)
        colours.push('#' + bytes.subarray(at + 8 + i, at + 11 + i).toString('hex'));
      return colours;
    }
    at += 12 + length;
  }
  throw new Error(`${file} has no palette`);
}

function runsOf(picture, palette) {
  const used = [...new Set(picture.pixels)].sort((a, b) => a - b);
  const letter = (attribute) => String.fromCharCode(97 + used.indexOf(attribute));
  const rows = [];
  const rowOf = [];
  for (let y = 0; y < picture.height; ++y) {
    const line = picture.pixels.subarray(y * picture.width, (y + 1) * picture.width);
    let runs = '';
    for (let x = 0; x < line.length;) {
      let end = x;
      while (end < line.length && line[end] === line[x]) ++end;
      runs += letter(line[x]) + (end - x);
      x = end;
    }
    if (!rows.includes(runs)) rows.push(runs);
    rowOf.push(rows.indexOf(runs));
  }
  return { width: picture.width, height: picture.height, colours: used.map((a) => palette[a]), rows, rowOf };
}
