// Stands in for the Graph requests that the game makes, and for the login dialog's two.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const express = require('express');
const { ACCOUNTS, findAccount, makeToken, readToken } = require('./accounts');
const { portrait } = require('./portrait');

const TOKEN_LIFE_MS = 60 * 24 * 3600 * 1000;

const refuse = (response, status, message) => response.status(status).json({ error: { message } });
const idAndName = ({ id, name }) => ({ id, name });
const readForm = (request) =>
  new Response(request.body, { headers: { 'content-type': request.get('content-type') } }).formData();

/** `url` is where the router is mounted; posted photos are kept in the folder `photos`. */
function graph(url, photos) {
  const router = express.Router();
  router.use(express.raw({ type: 'multipart/form-data', limit: '32mb' }));

  router.get('/test-accounts', (_, response) => response.json({ data: ACCOUNTS.map(idAndName) }));

  router.post('/test-login', async (request, response) => {
    const form = await readForm(request);
    const account = findAccount(form.get('user_id'));
    if (!account) return refuse(response, 400, 'There is no such test account.');
    const permissions = [...new Set(String(form.get('scope')).match(/\w+/g))];
    response.json({
      user_id: account.id,
      access_token: makeToken(account, permissions),
      expires_at_ms: Date.now() + TOKEN_LIFE_MS,
      permissions,
    });
  });

  router.get('/:id/picture', (request, response) => {
    const account = findAccount(request.params.id);
    if (!account) return refuse(response, 404, 'There is no such picture.');
    response.type('png').send(portrait(account.colors));
  });

  router.use('/me', (request, response, next) => {
    request.login = readToken(request.get('authorization')?.replace('Bearer ', ''));
    request.login ? next() : refuse(response, 401, 'An access token is required.');
  });

  router.get('/me', ({ login: { account } }, response) => {
    const picture = `${url}/${account.id}/picture?type=normal`;
    response.json({
      ...idAndName(account),
      email: `${account.name.split(' ')[0].toLowerCase()}@melodrift.example`,
      picture: { data: { url: picture } },
      cover: { source: picture },
    });
  });

  router.get('/me/friends', ({ login }, response) =>
    response.json({ data: ACCOUNTS.filter((account) => account !== login.account).map(idAndName) }),
  );

  router.post('/me/photos', async (request, response) => {
    const { account, permissions } = request.login;
    if (!permissions.includes('publish_actions')) return refuse(response, 403, 'publish_actions is required.');
    const form = await readForm(request);
    if (!(form.get('image') instanceof Blob)) return refuse(response, 400, 'The form has no image.');

    const id = `${account.id}_${Date.now()}`;
    fs.mkdirSync(photos, { recursive: true });
    fs.writeFileSync(path.join(photos, `${id}.png`), Buffer.from(await form.get('image').arrayBuffer()));
    fs.writeFileSync(path.join(photos, `${id}.txt`), String(form.get('message') ?? ''));
    response.json({ id });
  });

  return router;
}

module.exports = { graph };
