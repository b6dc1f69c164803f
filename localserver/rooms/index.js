// The room server for online battles: one set of rules behind both request stacks.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { readSongIds } = require('./catalogue');
const { Rooms } = require('./rooms');
const { listen } = require('./transports');

const TICK_SECONDS = 0.2;

/** The last run's port, so that a game whose downloaded configuration names this server still finds it. */
async function start({ state }) {
  const portFile = path.join(state, 'rooms-port');
  const lastPort = fs.existsSync(portFile) ? Number(fs.readFileSync(portFile, 'utf8')) || 0 : 0;
  const rooms = new Rooms(readSongIds(), Math.random);
  const server = await listen(rooms, { port: lastPort });
  fs.writeFileSync(portFile, String(server.port));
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
