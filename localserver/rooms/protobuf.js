// Translates between the protocol's wrappers and the flat records that the rules use.
'use strict';

const path = require('node:path');
const protobuf = require('protobufjs');
const { Push, Request } = require('./codes');

const schema = new protobuf.Root().loadSync(path.join(__dirname, '../../src/protocol/tov_md_transfer.proto'), { keepCase: true });
const GeneralRequest = schema.lookupType('GeneralRequest');

const ANSWER_FIELDS = {
  [Request.LOGIN]: 'rs_login',
  [Request.JOIN]: 'rs_player_join_room',
  [Request.CREATE]: 'rs_create_room_invite',
  [Request.JOIN_BY_CODE]: 'rs_join_room_invite',
};
const PUSH_FIELDS = {
  [Push.MEMBERS]: 'an_room_join_status',
  [Push.LOAD]: 'an_room_move_to_gplay',
  [Push.LOADED]: 'an_room_sync_status',
  [Push.CANNOT_START]: 'an_room_error_to_play',
  [Push.PLAY]: 'an_room_ready_to_play',
  [Push.FINISH]: 'an_room_finish',
  [Push.SCORES]: 'an_sync_behavior_room',
  [Push.CHAT]: 'an_sync_room_chat',
  [Push.KICK]: 'an_kickout',
};

function encode(typeName, fields) {
  const type = schema.lookupType(typeName);
  return type.encode(type.fromObject(fields)).finish();
}

function decodeRequest(bytes) {
  const { type, ...parts } = GeneralRequest.toObject(GeneralRequest.decode(bytes), { longs: Number });
  return Object.assign({}, ...Object.values(parts), { type });
}

const encodeAnswer = (type, answer) =>
  encode('GeneralResponse', { result_code: answer.result_code, time_server: Date.now(), [ANSWER_FIELDS[type]]: answer });

const encodePush = (code, push) => encode('GeneralEmitFromServer', { [PUSH_FIELDS[code]]: push });

module.exports = { decodeRequest, encodeAnswer, encodePush };
