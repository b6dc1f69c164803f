'use strict';

function readSongIds() {
  return [1];
}

module.exports = { readSongIds };
