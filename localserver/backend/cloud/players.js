// The cloud copy of each profile. Its totals are also the player's row on the overall leaderboards.
'use strict';

const { MASTER, count, invalid, requireCaller, text, upsert, where } = require('../helpers');

function parseProfile(json) {
  try {
    return JSON.parse(json) ?? invalid('jsonData');
  } catch {
    return invalid('jsonData');
  }
}

module.exports = {
  classes: {
    Player: {
      fields: { userId: 'String', userName: 'String', crowns: 'Number', stars: 'Number', value: 'Number', json: 'String' },
    },
  },

  functions: {
    // A new player must get an answer that is no object: the game takes none for a failure, and {} for a profile.
    async GetPlayerDataV1(request) {
      const userId = text(request.params, 'userId');
      await requireCaller(request, userId);
      const player = await where('Player', { userId }).first(MASTER);
      return player ? JSON.parse(player.get('json')) : 'no data';
    },

    async UpdatePlayerData(request) {
      const json = text(request.params, 'jsonData');
      const profile = parseProfile(json);
      await requireCaller(request, profile.userId);
      const [crowns, stars] = [count(profile, 'crowns'), count(profile, 'stars')];
      await upsert('Player', { userId: profile.userId }, (player) => ({
        userName: profile.userName || player.get('userName') || '',
        crowns,
        stars,
        value: crowns * 10000 + stars,
        json,
      }));
    },

    GetTimeServer: () => Date.now(),
  },
};
