// What the cloud functions share. `Parse` is a global that parse-server provides.
'use strict';

/** The classes are closed to clients, so functions work on them with the master key. */
const MASTER = { useMasterKey: true };

/** The Facebook id of the signed-in caller; undefined for a guest. */
async function callerId({ user }) {
  if (!user) return undefined;
  return (await new Parse.Query(Parse.User).get(user.id, MASTER)).get('authData')?.facebook?.id;
}

/** Clients name the player in a parameter, so make sure that it is the caller. */
async function requireCaller(request, userId) {
  if (!userId || userId !== (await callerId(request)))
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'That is not the signed-in player.');
}

function invalid(name) {
  throw new Parse.Error(Parse.Error.VALIDATION_ERROR, `"${name}" is missing or of the wrong kind.`);
}

// Each answers with the named parameter, or refuses the call. An object must never reach a query as a value.
const text = (params, name) => (typeof params[name] === 'string' ? params[name] : invalid(name));
const count = (params, name) => (params[name] >= 0 && params[name] === (params[name] | 0) ? params[name] : invalid(name));
const texts = (params, name) =>
  Array.isArray(params[name]) && params[name].every((item) => typeof item === 'string') ? params[name] : invalid(name);

/** A query for the objects whose fields equal those of `key`. */
function where(className, key = {}) {
  const query = new Parse.Query(className);
  for (const [field, value] of Object.entries(key)) query.equalTo(field, value);
  return query;
}

let lastWrite = Promise.resolve();

/** Saves `change(object)` to the object with that key, made if need be. One at a time, so no key is made twice. */
function upsert(className, key, change) {
  const write = lastWrite.then(async () => {
    const object = (await where(className, key).first(MASTER)) ?? new Parse.Object(className, key);
    return object.save(change(object), MASTER);
  });
  lastWrite = write.catch(() => {});
  return write;
}

module.exports = { MASTER, callerId, count, invalid, requireCaller, text, texts, upsert, where };
