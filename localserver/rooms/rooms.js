'use strict';

const { Bot } = require('./bot');
const { Push, Request, Result } = require('./codes');
const { Room } = require('./room');

/**
 * Answers requests, in the JSON stack's shapes. A client is `{ sid, send(code, push) }`.
 * Time moves only in `tick`, and chance comes from `random`.
 */
class Rooms {
  constructor(songIds, random) {
    Object.assign(this, { songIds, random, all: [], lastId: 0 });
    this.lastBot = this.draw(1000);
  }

  draw(count) {
    return Math.floor(this.random() * count);
  }

  makeBot() {
    return new Bot(++this.lastBot, this.random);
  }

  tick(seconds) {
    for (const room of this.all) room.tick(seconds);
    this.all = this.all.filter((room) => !room.isAbandoned);
  }

  leave(client) {
    client.room?.remove(client);
  }

  answer(client, request) {
    if (request.type === Request.PING) return { result_code: Result.OK, server_time: Date.now() };
    if (request.type === Request.LOGIN) return this.login(client, request);
    if (!client.record) return { result_code: Result.FAILED };
    if ([Request.JOIN, Request.CREATE, Request.JOIN_BY_CODE].includes(request.type)) return this.join(client, request);
    return { result_code: client.room ? this.act(client, client.room, request) : Result.NOT_FOUND };
  }

  login(client, { user_id, user_name }) {
    if (!user_id || client.room) return { result_code: Result.FAILED };
    client.record = { sid: client.sid, user_id: String(user_id), user_name: String(user_name ?? '') };
    return { result_code: Result.OK, ...client.record };
  }

  join(client, request) {
    if (client.room) return { result_code: Result.ALREADY_JOINED };
    const room = this.roomFor(request);
    if (!room) return { result_code: Result.NOT_FOUND };
    if (room.isFull) return { result_code: Result.FULL };
    for (const field of ['wins', 'loses', 'battleRating', 'numberDiamond']) client.record[field] = request[field] | 0;
    room.add(client);
    return { result_code: Result.OK, time_server: Date.now(), room: room.view(), invited_code: room.code };
  }

  roomFor({ type, invited_code }) {
    if (type === Request.JOIN_BY_CODE) return this.withCode(String(invited_code).trim());
    if (type === Request.JOIN) return this.all.find((room) => room.isOpenToStrangers) ?? this.open();
    let code = 10000 + this.draw(80000);
    while (this.withCode(String(code))) code += 1;
    return this.open(String(code));
  }

  withCode(code) {
    return this.all.find((room) => room.code === code);
  }

  open(code) {
    const room = new Room(this, `room-${++this.lastId}`, code);
    this.all.push(room);
    return room;
  }

  act(client, room, request) {
    switch (request.type) {
      case Request.START:
        return room.owner === client ? room.start() : Result.FAILED;
      case Request.LEAVE:
        room.remove(client);
        return Result.OK;
      case Request.READY:
        room.match?.ready(client);
        return Result.OK;
      case Request.SYNC:
        room.match?.sync(client, request.sync_data ?? {});
        return Result.OK;
      case Request.CHAT:
        room.push(Push.CHAT, { user_chat_sid: client.sid, content: String(request.content ?? '') });
        return Result.OK;
      default:
        return Result.FAILED;
    }
  }
}

module.exports = { Rooms };
