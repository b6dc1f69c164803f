// The overall and per-song leaderboards. No answer holds the caller's own row: the game adds that itself, from
// results that may be newer than ours.
'use strict';

const { MASTER, callerId, count, requireCaller, text, texts, upsert, where } = require('../helpers');

/** Rows on each side of the caller in a worldwide answer. */
const NEIGHBOURS = 5;
const MOST_FRIEND_ROWS = 5000;

/** Made-up players, so that a new server's worldwide boards have someone to overtake. */
const REGULARS = ['Mira Tempo', 'Oskar Legato', 'Yuna Forte', 'Rafa Presto', 'Noor Vivace', 'Theo Largo', 'Lila Coda'];
const REGULARS_SONGS = ['twinkle_pt', 'JingleBells', 'Canon'];

const playerValue = ({ crowns, stars }) => crowns * 10000 + stars;
const songValue = ({ score, crowns, stars }) => score * 100 + crowns * 10 + stars;
const totals = (params) => ({ crowns: count(params, 'crowns'), stars: count(params, 'stars') });
const result = (params) => ({ ...totals(params), score: count(params, 'score') });

function row(object) {
  const { userId, userName, crowns, stars, score } = object.attributes;
  return { userId, userName, crowns, stars, score };
}

/** The rows around `value`, and the rank of the first. Whoever has the same value already stays ahead. */
async function around(request, className, key, value) {
  const me = (await callerId(request)) ?? '';
  const others = () => where(className, key).notEqualTo('userId', me);
  const [ahead, above, below] = await Promise.all([
    others().greaterThanOrEqualTo('value', value).count(MASTER),
    others().greaterThanOrEqualTo('value', value).ascending('value').limit(NEIGHBOURS).find(MASTER),
    others().lessThan('value', value).descending('value').limit(NEIGHBOURS).find(MASTER),
  ]);
  return { rank: ahead - above.length + 1, records: [...above.reverse(), ...below].map(row) };
}

async function ofFriends(request, className, key) {
  const me = await callerId(request);
  const friends = texts(request.params, 'friends').filter((id) => id !== me);
  return where(className, key).containedIn('userId', friends).descending('value').limit(MOST_FRIEND_ROWS).find(MASTER);
}

module.exports = {
  classes: {
    SongRecord: {
      fields: {
        userId: 'String',
        userName: 'String',
        songId: 'String',
        crowns: 'Number',
        stars: 'Number',
        score: 'Number',
        value: 'Number',
      },
    },
  },

  functions: {
    GetGlobalLeaderboard: (request) => around(request, 'Player', {}, playerValue(totals(request.params))),

    GetFriendLeaderboard: async (request) => ({ rank: 1, records: (await ofFriends(request, 'Player')).map(row) }),

    async GetGlobalSongLeaderboard(request) {
      const songId = text(request.params, 'songId');
      return { data: await around(request, 'SongRecord', { songId }, songValue(result(request.params))) };
    },

    async GetFriendSongRecords(request) {
      const songId = text(request.params, 'songId');
      return { songId, records: (await ofFriends(request, 'SongRecord', { songId })).map(row) };
    },

    async GetFriendSongLeaderboards(request) {
      const records = await ofFriends(request, 'SongRecord');
      const songIds = [...new Set(records.map((record) => record.get('songId')))];
      const rowsOf = (songId) => records.filter((record) => record.get('songId') === songId).map(row);
      return { leaderboards: songIds.map((songId) => ({ songId, records: rowsOf(songId) })) };
    },

    async UpdateSongRecord(request) {
      const { params } = request;
      const key = { userId: text(params, 'userId'), songId: text(params, 'songId') };
      const [userName, best] = [text(params, 'userName'), result(params)];
      await requireCaller(request, key.userId);
      await upsert('SongRecord', key, (record) => ({
        userName: userName || record.get('userName') || '',
        ...(record.get('value') > songValue(best) ? {} : { ...best, value: songValue(best) }),
      }));
    },
  },

  async seed() {
    if (await where('Player', { userId: 'regular0' }).first(MASTER)) return;
    const objects = REGULARS.flatMap((userName, place) => {
      const who = { userId: `regular${place}`, userName };
      const skill = REGULARS.length - place;
      const overall = { crowns: Math.floor((skill * skill) / 2), stars: skill * skill + 2 };
      const best = { score: skill * skill * 14 + 23, crowns: Math.max(0, skill - 4), stars: Math.min(3, skill) };
      return [
        new Parse.Object('Player', { ...who, ...overall, value: playerValue(overall) }),
        ...REGULARS_SONGS.map((songId) => new Parse.Object('SongRecord', { ...who, songId, ...best, value: songValue(best) })),
      ];
    });
    await Parse.Object.saveAll(objects, MASTER);
  },
};
