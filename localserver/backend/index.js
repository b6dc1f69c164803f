// Everything that the game asks over HTTP, behind one port: the backend, the content files, the geo-IP
// lookup and the stand-in for Facebook's Graph API.
'use strict';

const { once } = require('node:events');
const fs = require('node:fs');
const path = require('node:path');
const express = require('express');
const defaults = require('../../assets/data/settings.json');
const { content } = require('./content');
const { geoIp } = require('./geoip');
const { graph } = require('./graph');
const { startParse } = require('./parse');
const { startPostgres } = require('./postgres');

/** Listens on the last run's port when it is free, so that the game's cached downloads keep their addresses. */
async function listen(app, portFile) {
  const tryPort = async (port) => {
    const server = app.listen(port, '127.0.0.1');
    await once(server, 'listening');
    return server;
  };
  const last = fs.existsSync(portFile) ? Number(fs.readFileSync(portFile, 'utf8')) : 0;
  const server = await tryPort(last).catch(() => tryPort(0));
  fs.writeFileSync(portFile, String(server.address().port));
  return server;
}

async function start({ state }) {
  const app = express();
  const server = await listen(app, path.join(state, 'backend-port'));
  const url = `http://127.0.0.1:${server.address().port}`;
  const database = await startPostgres(path.join(state, 'postgres'));
  const stop = async () => {
    server.close();
    server.closeAllConnections();
    await database.stop();
  };

  try {
    app.use('/parse', await startParse({ url: `${url}/parse`, database, keys: defaults }));
  } catch (error) {
    await stop();
    throw error;
  }
  app.use('/content', content(path.join(state, 'content')));
  app.use('/geoip', geoIp(defaults.geoIpPass));
  app.use('/graph', graph(`${url}/graph`, path.join(state, 'photos')));

  const settings = {
    PARSE_SERVER_URL: `${url}/parse/`,
    gameVersionURL: `${url}/content/versions.json`,
    configURL: `${url}/content/config.json`,
    contentServerURL: `${url}/content`,
    geoIpURL: `${url}/geoip`,
    geoIpFallbackURL: `${url}/geoip`,
    graphURL: `${url}/graph`,
  };
  return { settings, stop };
}

module.exports = { start };
