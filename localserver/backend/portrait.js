// Draws a test account's picture: a smile on its two colours.
'use strict';

const zlib = require('node:zlib');

const SIZE = 128;

const channels = (hex) => [hex >> 16, (hex >> 8) & 255, hex & 255];
const mix = (from, to, share) => from.map((value, i) => value + (to[i] - value) * share);

/** Pixels from the nearest white stroke; 0 or less inside one. */
function distanceToFace(x, y) {
  const eyes = Math.hypot(Math.abs(x - 64) - 20, y - 50) - 8;
  const mouth = y > 76 ? Math.abs(Math.hypot(x - 64, y - 64) - 30) : Math.hypot(Math.abs(x - 64) - 27.5, y - 76);
  return Math.min(eyes, mouth - 5);
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type), data]);
  const bytes = Buffer.concat([Buffer.alloc(4), body, Buffer.alloc(4)]);
  bytes.writeUInt32BE(data.length);
  bytes.writeUInt32BE(zlib.crc32(body), bytes.length - 4);
  return bytes;
}

/** A PNG file. */
function portrait([from, to]) {
  const rows = [];
  for (let y = 0; y < SIZE; y++) {
    rows.push(0); // No filter.
    for (let x = 0; x < SIZE; x++) {
      const ground = mix(channels(from), channels(to), (x + y) / (2 * SIZE));
      rows.push(...mix(ground, [255, 255, 255], Math.min(1, Math.max(0, 0.5 - distanceToFace(x, y)))));
    }
  }
  const eightBitRgb = [8, 2, 0, 0, 0];
  return Buffer.concat([
    Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'),
    chunk('IHDR', Buffer.from([0, 0, 0, SIZE, 0, 0, 0, SIZE, ...eightBitRgb])),
    chunk('IDAT', zlib.deflateSync(Buffer.from(rows))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

module.exports = { portrait };
