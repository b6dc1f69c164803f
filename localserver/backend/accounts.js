// The test accounts, who are all friends. Anyone may log in as any of them, so a token hides nothing: it only
// names its account and permissions.
'use strict';

const ACCOUNTS = [
  { id: '1001', name: 'Ada Allegro', colors: [0xff5c9a, 0x6c4cf1] },
  { id: '1002', name: 'Ben Baritone', colors: [0x3ddcff, 0x3f2a9c] },
  { id: '1003', name: 'Cleo Cadence', colors: [0xffc24b, 0xff5c9a] },
  { id: '1004', name: 'Dev Dolce', colors: [0x4be3a4, 0x2a6fdb] },
];

const findAccount = (id) => ACCOUNTS.find((account) => account.id === id);

const makeToken = (account, permissions) => ['test', account.id, ...permissions].join('.');

/** `{ account, permissions }`, or undefined for anything but a token. */
function readToken(token) {
  const [mark, id, ...permissions] = String(token).split('.');
  const account = findAccount(id);
  return mark === 'test' && account ? { account, permissions } : undefined;
}

module.exports = { ACCOUNTS, findAccount, makeToken, readToken };
