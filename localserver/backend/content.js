// The content server. It offers the game's own built-in data at the built-in versions; to try out new data, put
// files with the same paths, and a versions.json that raises their versions, into the overrides folder.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const express = require('express');

const VERSIONS = { config: 476, store: 422, achievement: 391, localization: 417, configLevel: 16 };

const RESOURCES = {
  '/md201/ConfigGeneral/Songdata_2018Mar2.csv': 'SongData',
  '/md201/ConfigGeneral/Localization_2018Feb1.csv': 'Localization',
  '/md201/ConfigGeneral/MD2_ConfigLevel_Aug2.txt': 'LevelConfig',
  '/md201/Apr2017/PropertyData.csv': 'AchievementPropertyData',
  '/md201/Apr2017/AchievementData.csv': 'AchievementData',
};

/** From whichever build baked it last. */
function bakedResource(name) {
  return ['release', 'test']
    .map((build) => path.join(__dirname, '../../build', build, 'resources', name))
    .filter(fs.existsSync)
    .sort((a, b) => fs.statSync(b).mtimeMs - fs.statSync(a).mtimeMs)[0];
}

function content(overrides) {
  const router = express.Router();
  router.use(express.static(overrides));
  router.get('/versions.json', (_, response) => response.json(VERSIONS));
  router.get('/config.json', (_, response) => response.json({}));
  for (const [address, name] of Object.entries(RESOURCES))
    router.get(address, (_, response) => {
      const file = bakedResource(name);
      file ? response.type('text').send(fs.readFileSync(file)) : response.sendStatus(404);
    });
  return router;
}

module.exports = { content };
