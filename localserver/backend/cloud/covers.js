// The songs that players publish from the composer. Callers are anonymous: `user_id` is only a caption, so
// nobody can change or replace a cover, and the same player may vote again.
'use strict';

const crypto = require('node:crypto');
const { MASTER, count, invalid, text, where } = require('../helpers');

const [NOT_FOUND, OK] = [0, 1];
const LONGEST_LIST = 50;
const LONGEST_CAPTION = 255;
const LARGEST_FILE = 1 << 20;

const CAPTIONS = ['user_id', 'user_name', 'country_code', 'song', 'artist'];
const SETTINGS = ['max_bpm', 'tick_per_tile', 'priority'];
const VOTES = ['up_vote', 'down_vote', 'report'];
/** What a list tells of a cover: not its file, which `GetCoverData` brings. */
const LISTED = ['song_id', ...CAPTIONS, ...SETTINGS, 'up_vote', 'down_vote'];

const record = (names, valueOf) => Object.fromEntries(names.map((name) => [name, valueOf(name)]));
const answer = (code, more) => ({ result_code: code, extra: '', server_time: Date.now(), ...more });
const describe = (cover, names) => record(names, (name) => cover.get(name));
const findCover = (params) => where('Cover', { song_id: text(params, 'song_id') }).first(MASTER);

/** A title as plain letters and digits, so that a search ignores case and never becomes a pattern. */
const searchForm = (title) =>
  Array.from(title.normalize('NFKC').toLowerCase(), (character) => `x${character.codePointAt(0)}y`).join('');

function caption(params, name) {
  return text(params, name).length <= LONGEST_CAPTION ? params[name] : invalid(name);
}

function midiFile(params) {
  const bytes = Buffer.from(text(params, 'data'), 'base64');
  const isMidi = bytes.length <= LARGEST_FILE && bytes.toString('latin1', 0, 4) === 'MThd';
  return isMidi ? bytes.toString('base64') : invalid('data');
}

/** The best liked first, and then the newest. A cover's `ranking` is its place in this list. */
async function list(query) {
  const covers = await query.select(LISTED).descending('likes', 'createdAt').limit(LONGEST_LIST).find(MASTER);
  return answer(OK, { data: covers.map((cover, index) => ({ ...describe(cover, LISTED), ranking: index + 1 })) });
}

module.exports = {
  classes: {
    Cover: {
      fields: {
        ...record(['song_id', ...CAPTIONS, 'data', 'searchTitle'], () => 'String'),
        ...record([...SETTINGS, ...VOTES, 'likes'], () => 'Number'),
      },
    },
  },

  functions: {
    async CreateNewCover({ params }) {
      const cover = new Parse.Object('Cover', {
        // Games name a cache file after it, beside those of the catalogue's songs.
        song_id: `cover-${crypto.randomUUID()}`,
        ...record(CAPTIONS, (name) => caption(params, name)),
        ...record(SETTINGS, (name) => count(params, name)),
        ...record([...VOTES, 'likes'], () => 0),
        data: midiFile(params),
        searchTitle: searchForm(params.song),
      });
      await cover.save(null, MASTER);
      return answer(OK, { extra: cover.get('song_id') });
    },

    async GetCoverData({ params }) {
      const cover = await findCover(params);
      return cover ? answer(OK, { data: describe(cover, [...LISTED, 'data']) }) : answer(NOT_FOUND);
    },

    GetCoverDataByName({ params }) {
      const words = searchForm(caption(params, 'name').trim());
      return list(words ? where('Cover').matches('searchTitle', words) : where('Cover'));
    },

    GetCoverDataByRanking: () => list(where('Cover')),

    async RatingCover({ params }) {
      const votes = record(VOTES, (name) => Math.min(count(params, name), 1));
      const cover = await findCover(params);
      if (!cover) return answer(NOT_FOUND);
      for (const name of VOTES) cover.increment(name, votes[name]);
      cover.increment('likes', votes.up_vote - votes.down_vote);
      await cover.save(null, MASTER);
      return answer(OK);
    },
  },
};
