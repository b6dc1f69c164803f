'use strict';

const { Push, Result, Status } = require('./codes');
const { Match } = require('./match');

const SEATS = 4;
const AUTO_START_SECONDS = 10;
const FULL_START_SECONDS = 2;
const BOT_ARRIVAL_SECONDS = [2, 4.5, 7];
const EMPTY_FRIENDS_ROOM_SECONDS = 3600;

/** A lobby and its match. With a `code` it is a friends room, which has no bots and outlives its matches. */
class Room {
  constructor(rooms, id, code) {
    Object.assign(this, { rooms, id, code, members: [], match: null, seconds: 0, bots: 0 });
    this.startAt = AUTO_START_SECONDS;
    this.pickSong();
  }

  get isFull() {
    return this.members.length >= SEATS;
  }

  get isOpenToStrangers() {
    return !this.code && !this.match && !this.isFull && !this.isAbandoned;
  }

  get isAbandoned() {
    const isEmpty = this.members.every((member) => member.record.auto_bot);
    return isEmpty && (!this.code || this.seconds > EMPTY_FRIENDS_ROOM_SECONDS);
  }

  get owner() {
    return this.members.find((member) => !member.record.auto_bot);
  }

  pickSong() {
    const { songIds } = this.rooms;
    this.songId = songIds[this.rooms.draw(songIds.length)];
    this.type = this.code ? 0 : this.rooms.draw(5);
  }

  view(players = this.members) {
    return {
      room_id: this.id,
      status: this.match ? 1 : 0,
      owner_room_id: this.owner?.record.sid ?? '',
      last_update: Date.now(),
      time_auto_start: this.code ? 0 : Math.max(0, Math.ceil(this.startAt - this.seconds)),
      song_id: this.songId,
      room_type: this.type,
      list_player_view: players.map((player) => player.record),
    };
  }

  /** To the members who are in the lobby. */
  push(code, fields, except) {
    for (const member of this.members)
      if (member !== except && !this.match?.find(member)) member.send(code, { room_id: this.id, result_code: Result.OK, ...fields });
  }

  add(member) {
    Object.assign(member.record, { room_id: this.id, game_status: Status.WAITING, score: 0, perfect: 0, good: 0, bad: 0 });
    member.room = this;
    this.members.push(member);
    if (this.isFull) this.startAt = Math.min(this.startAt, this.seconds + FULL_START_SECONDS);
    this.push(Push.MEMBERS, { room: this.view() }, member);
  }

  remove(member) {
    member.room = null;
    this.members = this.members.filter((other) => other !== member);
    if (this.code) this.seconds = 0;
    this.match?.leave(member);
    this.push(Push.MEMBERS, { room: this.view() });
  }

  start() {
    if (this.match) return Result.FAILED;
    if (this.members.length < 2) return Result.NEED_MORE_PLAYERS;
    this.match = new Match(this);
    return Result.OK;
  }

  tick(step) {
    this.seconds += step;
    if (this.match) {
      if (!this.match.over) this.match.tick(step);
      if (this.match.over) this.endMatch();
    } else if (!this.code) {
      if (!this.isFull && this.seconds >= BOT_ARRIVAL_SECONDS[this.bots]) this.addBot();
      if (this.seconds >= this.startAt) this.start();
    }
  }

  addBot() {
    this.bots += 1;
    this.add(this.rooms.makeBot());
  }

  /** Its players are on their result screens now; they come back by the code. */
  endMatch() {
    for (const member of this.members) if (this.match.find(member)) member.room = null;
    this.members = this.members.filter((member) => member.room);
    this.match = null;
    this.seconds = 0;
    this.pickSong();
    this.push(Push.MEMBERS, { room: this.view() });
  }
}

module.exports = { Room };
