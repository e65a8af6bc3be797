// Rules for the requests that go straight to a class.

import { removeAbandonedOrders } from './order_state.js';
import { bounds, isListUpTo, isName, isTextUpTo } from './request_bounds.js';
import { followTopics } from './push_ids.js';

const deviceFields = ['deviceName', 'oneSignalPushId', 'pushToken', 'marketingAgreement', 'pushTags', 'location'];

/** The texts that the app stores on a record of its own: ids, names and tokens that it is given or makes. */
const boundedFields = {
  Device: {
    deviceId: isName,
    deviceName: isName,
    oneSignalPushId: isName,
    pushToken: isName,
    pushTags: isListUpTo(bounds.pushTags, isName),
  },
  UserActivity: { pushToken: isName },
  CrashLog: {
    app_version: isName,
    error: isTextUpTo(bounds.crashError),
    custom_data: isName,
    appName: isName,
    log: isListUpTo(bounds.crashLines, isTextUpTo(bounds.text)),
  },
};

const forbid = (message) => {
  throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, message);
};

function allowOnly(fields, record) {
  const other = record.dirtyKeys().find((key) => !fields.includes(key));
  if (other) forbid(`${other} cannot be changed`);
}

function keepWithinBounds(record) {
  for (const [field, isValid] of Object.entries(boundedFields[record.className])) {
    const value = record.get(field);
    if (record.dirty(field) && value != null && !isValid(value)) forbid(`${field} is longer than the app makes it`);
  }
}

/** A record that a customer saves is theirs alone, whatever the request says. */
function claim({ object, user }) {
  object.set('userObjectId', user.id);
  object.setACL(new Parse.ACL(user));
}

function beforeCustomerSaves(className, rule) {
  Parse.Cloud.beforeSave(className, (request) => (request.master ? undefined : rule(request)));
}

/** On PostgreSQL, Parse Server reads a search radius only in radians and ignores one in kilometres. */
function withRadius(where) {
  const earthRadiusKm = 6371;
  const { $maxDistanceInKilometers: kilometres, ...near } = where.location ?? {};
  return kilometres === undefined ? where : { ...where, location: { ...near, $maxDistance: kilometres / earthRadiusKm } };
}

export function defineTriggers(push) {
  // The app never writes an order: its code, like the rest of it, is the server's, so that a store's command on a
  // code reaches the order that was given it.
  beforeCustomerSaves('Order', () => forbid('an order is changed only by the server'));
  // A crash may come before the login, so a report is bounded and is no one's.
  beforeCustomerSaves('CrashLog', ({ object }) => keepWithinBounds(object));
  beforeCustomerSaves('UserActivity', (request) => {
    keepWithinBounds(request.object);
    claim(request);
  });
  beforeCustomerSaves('Device', (request) => {
    keepWithinBounds(request.object);
    if (request.original) return allowOnly(deviceFields, request.object);
    claim(request);
    request.object.set({ isActive: true, orderCollected: 0, orderNotCollected: 0 });
  });

  Parse.Cloud.afterSave('Device', ({ object, original }) => followTopics(object, original, push));

  // The section "home" is the one that the app calls "everything".
  Parse.Cloud.beforeFind('Store', ({ query }) => {
    const { where, ...options } = query.toJSON();
    const { availabilityTag, ...anySection } = where;
    return Parse.Query.fromJSON('Store', { ...options, where: withRadius(availabilityTag === 'home' ? anySection : where) });
  });

  Parse.Cloud.beforeFind('Promote', ({ query }) => {
    const { where, ...options } = query.toJSON();
    return Parse.Query.fromJSON('Promote', { ...options, where: withRadius(where) });
  });

  // A code that an unpaid order held comes back as soon as that order has been given up, not only at the next order.
  // Cloud code reads the codes as master, and removes what it must itself.
  Parse.Cloud.beforeFind('PromoCodeRedeemed', async ({ master, user }) => {
    if (!master && user) await removeAbandonedOrders(user);
  });

  // PostgreSQL cannot sort by a field behind a pointer, so the record carries a copy of it.
  Parse.Cloud.beforeFind('RewardRedeemed', ({ query }) => {
    if (query.toJSON().order === 'reward.expirationDate') query.ascending('expirationDate', 'createdAt');
  });
}
