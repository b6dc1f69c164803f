// room-puppet.js FOLDER HEARTBEAT_SECONDS CERTIFIED_NAME: the room server, driven by RoomPuppet.h.
// Command N is the file FOLDER/N, a JSON array of a name and arguments; its answer is FOLDER/N.answer.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const { onStop } = require('../../localserver/lifetime');
const { readSongIds } = require('../../localserver/rooms/catalogue');
const { Rooms } = require('../../localserver/rooms/rooms');
const { listen } = require('../../localserver/rooms/transports');

const [folder, heartbeatSeconds, certifiedName] = process.argv.slice(2);
const sockets = new Set();
const clients = new Set();
const requests = [];
const forcedAnswers = new Map();
let url;
let refusing = false;

class PuppetRooms extends Rooms {
  answer(client, request) {
    clients.add(client);
    requests.push(request);
    return forcedAnswers.has(request.type) ? forcedAnswers.get(request.type) : super.answer(client, request);
  }

  leave(client) {
    clients.delete(client);
    super.leave(client);
  }
}

// Always the first song and the slowest kind of room, and bots that drop out after 39 s.
const rooms = new PuppetRooms(readSongIds(), () => 0.5);
rooms.draw = () => 0;
const isJson = (client) => !client.socket.conn;

const commands = {
  url: () => url,
  /** Moves the rooms' time on. */
  pass(seconds) {
    for (let passed = 0; passed < seconds; passed += 0.25) rooms.tick(0.25);
  },
  /** The requests of a type so far. */
  requests: (type) => requests.filter((request) => request.type === type),
  /** How many of the clients that have sent a request are still connected. */
  clients: () => clients.size,
  room: () => rooms.all.at(-1)?.view(rooms.all.at(-1).match?.players),
  /** Gives each bot a score and a status. */
  setBots(score, game_status) {
    for (const { record } of rooms.all.flatMap((room) => room.members))
      if (record.auto_bot) Object.assign(record, { score, game_status });
  },
  /** From now on requests of this type get this result code, or with null no answer. */
  force: (type, code) => void forcedAnswers.set(type, code === null ? null : { result_code: code }),
  push(code, fields) {
    for (const client of clients) client.send(code, fields);
  },
  /** An event whose argument is `text` repeated, as bytes where the stack expects bytes. */
  emit(name, text, times) {
    for (const client of clients) client.socket.emit(name, isJson(client) ? text.repeat(times) : Buffer.from(text.repeat(times)));
  },
  /** A short WebSocket text message, beneath Socket.IO. */
  frame(text) {
    for (const socket of sockets) if (socket.upgraded) socket.write(Buffer.concat([Buffer.from([0x81, text.length]), Buffer.from(text)]));
  },
  sayGoodbye() {
    for (const client of clients) client.socket.disconnect();
  },
  cut() {
    for (const socket of sockets) socket.destroy();
  },
  refuse: () => void (refusing = true),
};

function makeFront() {
  if (!certifiedName) return require('node:http').createServer();
  const [key, cert] = [`${folder}/key.pem`, `${folder}/certificate.pem`];
  const request = ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-subj', '/CN=test'];
  execFileSync('openssl', [...request, '-addext', `subjectAltName=${certifiedName}`, '-keyout', key, '-out', cert]);
  return require('node:https').createServer({ key: fs.readFileSync(key), cert: fs.readFileSync(cert) });
}

async function main() {
  onStop(async () => {});
  const front = makeFront();
  front.on('upgrade', (_, socket) => (socket.upgraded = true));
  front.on('connection', (socket) => {
    if (refusing) return socket.destroy();
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  ({ url } = await listen(rooms, { front, heartbeatSeconds: Number(heartbeatSeconds) }));

  let next = 1;
  setInterval(() => {
    if (!fs.existsSync(`${folder}/${next}`)) return;
    const [name, ...parameters] = JSON.parse(fs.readFileSync(`${folder}/${next}`));
    fs.writeFileSync(`${folder}/answer`, JSON.stringify(commands[name](...parameters) ?? null));
    fs.renameSync(`${folder}/answer`, `${folder}/${next++}.answer`);
  }, 3);
}

main();
