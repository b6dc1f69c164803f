'use strict';

const fs = require('node:fs');
const path = require('node:path');

const SONGS = path.join(__dirname, '../../assets/songs');

/** The ids of the game's built-in songs, lowest first. */
function readSongIds() {
  return fs
    .readdirSync(SONGS)
    .filter((name) => name.endsWith('.song'))
    .map((name) => Number(/^id:\s*(\d+)/m.exec(fs.readFileSync(path.join(SONGS, name), 'utf8'))[1]))
    .sort((a, b) => a - b);
}

module.exports = { readSongIds };
