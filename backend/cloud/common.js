// What all cloud functions share. `Parse` is the global that Parse Server gives to cloud code.

export const asMaster = Object.freeze({ useMasterKey: true });

/** The result of a function that has nothing else to say. */
export const done = Object.freeze({ status: 200, message: '' });

/** Ends the function with the refusal of that name, which the app reads from `error`. */
export function refuse(name) {
  throw new Parse.Error(Parse.Error.SCRIPT_FAILED, name);
}

/** Defines a function that signed-in customers call; `handler` gets the data and the user. */
export function defineForCustomer(name, handler) {
  Parse.Cloud.define(name, ({ params, user }) => (user ? handler(params, user) : refuse('not_logged_in')));
}

export const isText = (value) => typeof value === 'string';
export const isRecord = (value) => value?.constructor === Object;
export const listOf = (isEntry) => (value) => Array.isArray(value) && value.every(isEntry);

/** Gives back a value from the request, or refuses when it fails the test. */
export function expect(value, isValid) {
  return isValid(value) ? value : refuse('invalid_request');
}

/** A query for the records whose fields equal `conditions`. */
export function where(className, conditions) {
  const query = new Parse.Query(className);
  for (const [field, value] of Object.entries(conditions)) query.equalTo(field, value);
  return query;
}

/** The record with an id that came from a request and with the further `conditions`, or undefined. */
export async function findById(className, id, conditions = {}) {
  return isText(id) ? where(className, { objectId: id, ...conditions }).first(asMaster) : undefined;
}

/** A new record that only this user can read. */
export function newOwnRecord(className, userId, fields) {
  const access = new Parse.ACL();
  access.setReadAccess(userId, true);
  const record = new Parse.Object(className, fields);
  record.setACL(access);
  return record;
}
