'use strict';

const { Push, Result, Status } = require('./codes');

// Games wait ten seconds for the start.
const LOAD_LIMIT_SECONDS = 8;
const COUNT_DOWN_SECONDS = 4;
// A game that is put aside in mid-play must not hold the others for good.
const IDLE_LIMIT_SECONDS = 30;

const isBot = (player) => player.record.auto_bot;
const hasStatus = (status) => (player) => player.record.game_status === status;

/** One battle, from loading to the result. A player who leaves in play stays in the ranking, as out. */
class Match {
  constructor(room) {
    this.room = room;
    this.players = room.members.map((member) => ({ member, record: member.record, heardAt: 0 }));
    this.seconds = 0;
    this.playing = false;
    this.over = false;
    this.push(Push.LOAD);
  }

  push(code, fields = { room: this.room.view(this.players) }) {
    for (const { member } of this.players) member?.send(code, { room_id: this.room.id, result_code: Result.OK, ...fields });
  }

  find(member) {
    return this.players.find((player) => player.member === member);
  }

  ready(member) {
    if (this.playing || !this.find(member)) return;
    member.record.game_status = Status.RUNNING;
    this.push(Push.LOADED);
    this.startWhenLoaded();
  }

  sync(member, { game_status, score, perfect, good, bad }) {
    const player = this.find(member);
    if (!this.playing || player?.record.game_status !== Status.RUNNING) return;
    player.heardAt = this.seconds;
    Object.assign(player.record, { score: score | 0, perfect: perfect | 0, good: good | 0, bad: bad | 0 });
    if (game_status === Status.OUT) this.putOut(player);
  }

  leave(member) {
    const player = this.find(member);
    if (!player) return;
    player.member = null;
    player.record = { ...player.record };
    if (this.playing) return this.putOut(player);
    this.players = this.players.filter((other) => other !== player);
    this.push(Push.LOADED);
    this.startWhenLoaded();
  }

  putOut(player) {
    player.record.game_status = Status.OUT;
    const running = this.players.filter(hasStatus(Status.RUNNING));
    if (running.every(isBot)) for (const bot of running) bot.member.hurry(this.seconds - COUNT_DOWN_SECONDS);
  }

  startWhenLoaded() {
    if (this.players.length < 2) {
      this.push(Push.CANNOT_START, { result_code: Result.NEED_MORE_PLAYERS });
      this.over = true;
    } else if (!this.players.some(hasStatus(Status.WAITING))) {
      this.playing = true;
      this.seconds = 0;
      this.push(Push.PLAY);
    }
  }

  tick(step) {
    this.seconds += step;
    if (this.playing) this.tickPlay(step);
    else this.tickLoading();
  }

  tickLoading() {
    for (const { member } of this.players.filter(hasStatus(Status.WAITING))) {
      if (this.over) return;
      if (isBot(member)) {
        if (this.seconds >= member.loadSeconds) this.ready(member);
      } else if (this.seconds > LOAD_LIMIT_SECONDS) {
        member.send(Push.KICK, { room_id: this.room.id, result_code: Result.TIME_OUT });
        this.room.remove(member);
      }
    }
  }

  tickPlay(step) {
    const played = this.seconds - COUNT_DOWN_SECONDS;
    for (const player of this.players.filter(hasStatus(Status.RUNNING))) {
      if (isBot(player) && played > 0) player.member.play(played, step);
      if (!isBot(player) && this.seconds - player.heardAt > IDLE_LIMIT_SECONDS) this.putOut(player);
    }
    this.push(Push.SCORES, { new_sync_data: this.players.map((player) => player.record) });
    if (!this.players.every(hasStatus(Status.OUT))) return;
    this.push(Push.FINISH);
    this.over = true;
  }
}

module.exports = { Match };
