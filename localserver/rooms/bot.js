'use strict';

const { Status } = require('./codes');

const NAMES = ['Mira', 'Tomás', 'Yuna', 'Kofi', 'Lena', 'Arjun', 'Noor', 'Felix', 'Sofia', 'Minh', 'Ada', 'Ilya'];

/** A player of the server's own, who scores at a rising pace until a slip. */
class Bot {
  constructor(number, random) {
    this.between = (low, high) => low + random() * (high - low);
    const whole = (low, high) => Math.floor(this.between(low, high));
    this.record = {
      sid: `bot-${number}`,
      // Games fetch a picture for an id without this prefix.
      user_id: `UserId_bot${number}`,
      user_name: NAMES[number % NAMES.length],
      auto_bot: true,
      wins: whole(0, 40),
      loses: whole(2, 60),
      battleRating: whole(0, 2),
      numberDiamond: whole(10, 400),
    };
    this.loadSeconds = this.between(0.3, 1.8);
    this.playSeconds = this.between(8, 70);
    this.pointsPerSecond = this.between(2.8, 4);
    this.points = 0;
  }

  send() {}

  /** `played`: seconds since the first tile. */
  play(played, step) {
    if (this.record.game_status !== Status.RUNNING) return;
    this.points += step * this.pointsPerSecond * (1 + played / 120) * this.between(0.6, 1.4);
    this.record.score = Math.floor(this.points);
    if (played >= this.playSeconds) this.record.game_status = Status.OUT;
  }

  /** Nobody likes to watch bots for long. */
  hurry(played) {
    this.playSeconds = Math.min(this.playSeconds, played + this.between(2, 7));
  }
}

module.exports = { Bot };
