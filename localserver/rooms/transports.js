// Both request stacks on one loopback port: Socket.IO 0.9 has its version in the path, and 1.x has not.
'use strict';

const { once } = require('node:events');
const http = require('node:http');
const modernIo = require('socket.io');
const legacyIo = require('socket.io-legacy');
const { decodeRequest, encodeAnswer, encodePush } = require('./protobuf');

const NAMESPACE = '/gameserver';

function serve(rooms, socket, { decode, encode, push }) {
  const client = { sid: socket.id, socket, send: (code, fields) => socket.emit(String(code), push(code, fields)) };
  socket.on('disconnect', () => rooms.leave(client));
  socket.on('request', (data, acknowledge) => {
    try {
      const request = decode(data);
      const answer = rooms.answer(client, request);
      if (answer) acknowledge(encode(request.type, answer));
    } catch (error) {
      console.error(`rooms: bad request: ${error.message}`);
    }
  });
}

function protobufStack(rooms, heartbeatSeconds) {
  const server = http.createServer();
  const options = { serveClient: false, pingInterval: heartbeatSeconds * 1000, pingTimeout: heartbeatSeconds * 2000 };
  modernIo(server, options)
    .of(NAMESPACE)
    .on('connection', (socket) => serve(rooms, socket, { decode: decodeRequest, encode: encodeAnswer, push: encodePush }));
  return server;
}

function jsonStack(rooms, heartbeatSeconds) {
  const server = http.createServer();
  const options = {
    log: false,
    'browser client': false,
    transports: ['websocket'],
    'heartbeat interval': heartbeatSeconds,
    'heartbeat timeout': heartbeatSeconds * 3,
  };
  legacyIo
    .listen(server, options)
    .of(NAMESPACE)
    .on('connection', (socket) => {
      serve(rooms, socket, { decode: (data) => data, encode: (_, answer) => JSON.stringify(answer), push: (_, fields) => fields });
      socket.emit('1', { id: socket.id });
    });
  return server;
}

/** Listens on loopback at `port` when it is free, else at one that the system picks. */
async function listenOn(front, port) {
  try {
    await once(front.listen(port, '127.0.0.1'), 'listening');
  } catch (error) {
    if (!port || error.code !== 'EADDRINUSE') throw error;
    await once(front.listen(0, '127.0.0.1'), 'listening');
  }
}

/** Serves `rooms` at `port`, or wherever the system lets it when that is 0 or taken. `front` may be an HTTPS server. */
async function listen(rooms, { front = http.createServer(), heartbeatSeconds = 10, port = 0 } = {}) {
  const [modern, legacy] = [protobufStack(rooms, heartbeatSeconds), jsonStack(rooms, heartbeatSeconds)];
  for (const event of ['request', 'upgrade'])
    front.on(event, (request, ...rest) => (request.url.startsWith('/socket.io/1/') ? legacy : modern).emit(event, request, ...rest));
  await listenOn(front, port);
  const scheme = front instanceof http.Server ? 'http' : 'https';
  const { port: chosen } = front.address();
  return { url: `${scheme}://127.0.0.1:${chosen}`, port: chosen, close: () => front.close() };
}

module.exports = { listen };
