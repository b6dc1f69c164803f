// The room server for online battles: one set of rules behind both request stacks.
'use strict';

const { readSongIds } = require('./catalogue');
const { Rooms } = require('./rooms');
const { listen } = require('./transports');

const TICK_SECONDS = 0.2;

async function start() {
  const rooms = new Rooms(readSongIds(), Math.random);
  const server = await listen(rooms);
  const timer = setInterval(() => rooms.tick(TICK_SECONDS), TICK_SECONDS * 1000);
  return {
    settings: { ONLINE_URL_SERVER: server.url },
    stop() {
      clearInterval(timer);
      server.close();
    },
  };
}

module.exports = { start };
