// The protocol's numbers; see docs/protocol.md.
'use strict';

module.exports = {
  Request: { PING: 2, LOGIN: 10, JOIN: 11, LEAVE: 12, READY: 13, START: 14, SYNC: 15, CHAT: 1001, CREATE: 2001, JOIN_BY_CODE: 2002 },
  Push: { MEMBERS: 201, LOAD: 202, LOADED: 203, CANNOT_START: 204, PLAY: 205, FINISH: 206, SCORES: 207, CHAT: 208, KICK: 209 },
  Result: { OK: 1, ALREADY_JOINED: 2, FAILED: -101, NOT_FOUND: -102, TIME_OUT: -105, NEED_MORE_PLAYERS: -109, FULL: -110 },
  Status: { WAITING: 0, RUNNING: 1, OUT: 2 },
};
