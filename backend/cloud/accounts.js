// A customer's account. The user record changes only through these functions.

import {
  asMaster,
  defineForCustomer,
  done,
  expect,
  findById,
  isRecord,
  refuse,
  where,
} from './common.js';
import { inTurnFor, LockSpace } from './database.js';
import { unfinished } from './order_state.js';
import { bounds, isChoiceRecord, isFormRecord, isListUpTo, isName, isTextUpTo } from './request_bounds.js';
import { now } from './time.js';

const personalFields = ['address', 'displayName', 'favoriteStore', 'mobileNumber', 'preferences'];

/** The consents that the app asks for, by tag, with the names that it gives them. */
const consentNames = {
  regulation: 'Regulamin i Polityka prywatności',
  marketing: 'Marketing',
  marketing_push: 'Marketing push',
};

const isTypedText = isTextUpTo(bounds.text);
const agreementsOf = (value) => expect(value, isListUpTo(bounds.choices, isFormRecord));

function credentials({ username, password }) {
  const name = expect(username, isName).toLowerCase();
  return { username: name, email: name, password: expect(password, (value) => isTypedText(value) && value !== '') };
}

/** The fields that each function sets on the caller's record. */
const setters = {
  setUsernameAndPassword: (request) => ({
    ...credentials(request),
    agreements: agreementsOf(request.agreements),
    temporaryUsername: false,
  }),
  setUserDisplayName: ({ displayName }) => ({ displayName: expect(displayName, isTypedText) }),
  setUserPreferences: ({ preferences }) => ({ preferences: expect(preferences, isChoiceRecord) }),
  setUserFavoriteStore: ({ favoriteStore }) => ({
    favoriteStore: expect(favoriteStore, isListUpTo(bounds.favourites, isFormRecord)),
  }),
  setUserPrimaryDeliveryAddress: ({ address, agreements }) => ({
    address: expect(address, isFormRecord),
    agreements: agreementsOf(agreements),
  }),
  setUserAgreements: (request) => ({
    agreements: agreementsOf(request.agreements),
    regulationAccepted: request.regulation_and_privacy_policy_accepted === true,
  }),
};

/** Works on a record of its own: the request's user is cached and would keep a refused change. */
const editable = (user) => Parse.User.createWithoutData(user.id);

async function registerUser({ params }) {
  const user = new Parse.User({
    ...credentials(params),
    // Whatever the request asks for, only customers register here.
    whatType: 'customer',
    isActive: true,
    isVerified: false,
    temporaryUsername: params.temporaryUsername === true,
    registrationSource: expect(params.registrationSource ?? '', isName),
  });
  await user.save(null, asMaster);
  return { ...done, objectId: user.id };
}

/**
 * Every consent of the account, refused as of now. An account without an entry for a consent has never been asked,
 * and the app would take that one as given.
 */
function refusals(agreements) {
  const time = now();
  const entries = (Array.isArray(agreements) ? agreements : []).filter(isRecord);
  const unnamed = Object.keys(consentNames).filter((tag) => !entries.some((entry) => entry.tag === tag));
  return [
    ...entries.map((entry) => ({ ...entry, isAccepted: false, time })),
    ...unnamed.map((tag) => ({ name: consentNames[tag], tag, isAccepted: false, time })),
  ];
}

/** Keeps the account itself with its consents refused, and the address on an order that the store has yet to deliver. */
async function clearUserData(user) {
  const stored = await new Parse.Query(Parse.User).get(user.id, asMaster);
  const account = editable(user).set({ regulationAccepted: false, agreements: refusals(stored.get('agreements')) });
  for (const field of personalFields) account.unset(field);
  await account.save(null, asMaster);

  await where('Device', { userObjectId: user.id }).each(
    (device) => device.unset('location').save({ marketingAgreement: false, pushTags: [] }, asMaster),
    asMaster,
  );
  await where('Order', { customerObjectId: user.id })
    .notContainedIn('status', unfinished)
    .each(
      (order) => order.unset('customerInfo').save({ messageFromCustomer: [], gdprCleared: true }, asMaster),
      asMaster,
    );
  return done;
}

async function updatePushTags({ device_object_id: id, add_tags: added = [], remove_tags: removed = [] }, user) {
  const isTags = isListUpTo(bounds.pushTags, isName);
  expect(added, isTags);
  expect(removed, isTags);
  const device = (await findById('Device', id, { userObjectId: user.id })) ?? refuse('device_not_found');
  const tags = new Set([...(device.get('pushTags') ?? []), ...added]);
  for (const tag of removed) tags.delete(tag);
  await device.save({ pushTags: expect([...tags], isTags) }, asMaster);
  return done;
}

export function defineAccountFunctions() {
  Parse.Cloud.define('registerUser', registerUser);
  // Both rewrite the customer's devices whole: one at a time for each customer, in whichever process.
  const inCustomersTurn = (user, work) => inTurnFor(LockSpace.customer, user.id, work);
  defineForCustomer('clearUserData', (_, user) => inCustomersTurn(user, () => clearUserData(user)));
  defineForCustomer('updatePushTags', (request, user) => inCustomersTurn(user, () => updatePushTags(request, user)));
  for (const [name, fieldsOf] of Object.entries(setters)) {
    defineForCustomer(name, async (request, user) => {
      await editable(user).save(fieldsOf(request), asMaster);
      return done;
    });
  }
}
