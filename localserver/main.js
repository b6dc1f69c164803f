// Starts the local services on loopback, and writes the deployment settings that point a game at them.
//
//   --settings FILE   where to write them; the file appears once every service is ready
//   --state FOLDER    where services keep their data
//   --only NAME       start this service alone; may be repeated
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { parseArgs } = require('node:util');
const { onStop } = require('./lifetime');

// Each module exports `async start({ state })`, which answers with `{ settings, stop }`.
const SERVICES = {
  rooms: './rooms',
  backend: './backend',
};

async function main() {
  const { values } = parseArgs({
    options: {
      settings: { type: 'string' },
      state: { type: 'string' },
      only: { type: 'string', multiple: true },
    },
  });
  const state = path.resolve(values.state ?? path.join(__dirname, '../build/localserver'));
  const settingsFile = values.settings ?? path.join(state, 'settings.json');
  const names = values.only ?? Object.keys(SERVICES);
  const unknown = names.find((name) => !(name in SERVICES));
  if (unknown) throw new Error(`there is no service named ${unknown}`);
  fs.mkdirSync(state, { recursive: true });

  const starting = names.map(async (name) => require(SERVICES[name]).start({ state }));
  const stop = onStop(async () => {
    fs.rmSync(settingsFile, { force: true });
    await Promise.allSettled(starting.map(async (service) => (await service).stop()));
  });
  try {
    const services = await Promise.all(starting);
    const settings = Object.assign({}, ...services.map((service) => service.settings));
    fs.writeFileSync(`${settingsFile}.new`, JSON.stringify(settings, null, 2), { mode: 0o600 });
    fs.renameSync(`${settingsFile}.new`, settingsFile);
    console.log(`Local server ready (${names.join(', ')}). Another game can join with --settings ${settingsFile}`);
  } catch (error) {
    console.error(error);
    await stop(1);
  }
}

main().catch((error) => {
  console.error(`localserver: ${error.message}`);
  process.exit(2);
});
