// The backend: parse-server with the classes and cloud functions of cloud/.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { readToken } = require('./accounts');

// Until a server exists, parse-server would log into the current folder and advise on options that we do not use.
process.env.PARSE_SERVER_LOGS_FOLDER = 'null';
const { ParseServer } = require('parse-server');
require('parse-server/lib/logger').getLogger().adapter.log = () => {};

// Each file there is one topic and exports any of:
//   classes     { Name: { fields: { name: 'String' }, allow: ['create'] } }; clients may do only what is allowed
//   functions   { Name: async (request) => result }
//   seed        runs at each start, once the classes exist
const TOPICS = fs.readdirSync(path.join(__dirname, 'cloud')).map((name) => require(`./cloud/${name}`));

const OPERATIONS = ['find', 'count', 'get', 'create', 'update', 'delete', 'addField'];

function definition([className, { fields, allow = [] }]) {
  const permission = (operation) => [operation, allow.includes(operation) ? { '*': true } : {}];
  return {
    className,
    fields: Object.fromEntries(Object.entries(fields).map(([name, type]) => [name, { type }])),
    classLevelPermissions: Object.fromEntries(OPERATIONS.map(permission)),
  };
}

/** Checks tokens against the test accounts, and never asks the real Facebook. */
const facebookStandIn = {
  validateAppId: async () => {},
  async validateAuthData({ id, access_token: token }) {
    if (!id || readToken(token)?.account.id !== id)
      throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'Facebook auth is invalid for this user.');
  },
};

async function startParse({ url, database, keys }) {
  const server = new ParseServer({
    appId: keys.PARSE_APPLICATION_ID,
    dotNetKey: keys.PARSE_DOT_NET_KEY,
    masterKey: crypto.randomUUID(),
    maintenanceKey: crypto.randomUUID(),
    serverURL: url,
    databaseURI: database.uri,
    databaseOptions: { host: database.sockets },
    auth: { facebook: facebookStandIn },
    enableAnonymousUsers: false,
    allowClientClassCreation: false,
    schema: { definitions: TOPICS.flatMap((topic) => Object.entries(topic.classes ?? {}).map(definition)) },
    cloud() {
      for (const topic of TOPICS)
        for (const [name, handler] of Object.entries(topic.functions ?? {})) Parse.Cloud.define(name, handler);
    },
    // Its log would hold players' data and tokens.
    logsFolder: null,
    silent: true,
  });
  await server.start();
  // Making the app also lets cloud code reach the database without HTTP, which the seeds need.
  const { app } = server;
  for (const topic of TOPICS) await topic.seed?.();
  return app;
}

module.exports = { startParse };
