// Other tests may use the same instance at the same time. So each test here has customers of its own,
// and whatever it changes in the catalogue belongs to a store of its own, far from the demo's town.

import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { setTimeout as sleep } from 'node:timers/promises';
import { current, farFuture, geoPoint } from '../demo/records.js';
import { openDaily } from '../demo/store_builder.js';
import { State } from '../instance/state.js';
import { masterClient, RestClient } from '../rest_client.js';
import { customerAddress, orderRequest, percentCode } from './requests.js';

export const state = State.fromEnvironment();
export const config = state.readConfig();
export const master = masterClient(state);
export const stranger = new RestClient(config.api);

const jobPollMs = 20;

/** A point on the equator, that many kilometres from every test store. */
export const kmAway = (km) => ({ latitude: 0, longitude: ((km / 6367) * 180) / Math.PI });

/** `expected` is a refusal's name or an error code. */
export function refused(request, expected) {
  return assert.rejects(request, typeof expected === 'number' ? { code: expected } : { message: expected });
}

/** A client with a session, and with the login's answer as `user`. */
export async function logIn(username, password) {
  const user = await stranger.request('POST', '/login', { username, password });
  return Object.assign(new RestClient(config.api, { 'X-Parse-Session-Token': user.sessionToken }), { user });
}

export async function newCustomer() {
  const password = randomUUID();
  const username = `${randomUUID()}@${config.device_account_mail_domain}`;
  await stranger.run('registerUser', {
    username,
    email: username,
    password,
    whatType: 'customer',
    temporaryUsername: true,
  });
  return Object.assign(await logIn(username, password), { password });
}

/** Delivers for 6 zł up to 3 km, for 9 zł from 45 zł up to 6 km, and for 12 zł up to 8 km; free from 100 zł. */
export async function newStore(fields = {}) {
  const id = await master.create('Store', {
    name: 'Test <kitchen>',
    isActive: true,
    isOpen: true,
    isVerified: true,
    location: geoPoint(0, 0),
    openingHours: openDaily(0, 24),
    deliveryType: { delivery: true, collect: true, sitin: true },
    completionType: { asap: true, today: true, schedule: true },
    paymentMethod: { online: true, cash: true },
    deliveryInformation: {
      price: 12,
      minimum_order: 15,
      distance: 8,
      zones: [
        { distance: 6, price: 9, minimum_order: 45 },
        { distance: 3, price: 6 },
      ],
      free_from_order_value: { is_active: true, value: 100 },
    },
    ...fields,
  });
  const own = { ...current, storeObjectId: id };
  return {
    id,
    product: (price, more) =>
      master.create('Product', { ...own, name: 'Dish', tag: 'product', status: 0, stock: -1, price, ...more }),
    schedule: (more) =>
      master.create('OrderSchedule', { storeObjectId: id, isActive: true, expirationDate: farFuture, ...more }),
  };
}

export { row } from './requests.js';

/** Places a cash order for delivery 2 km away, unless `changes` say otherwise. */
export function order(customer, store, rows, changes = {}) {
  return customer.run(
    'order',
    orderRequest({
      customerObjectId: customer.user?.objectId,
      storeObjectId: store.id,
      customerInfo: { ...customerAddress, ...kmAway(2) },
      itemObjectId: rows,
      ...changes,
    }),
  );
}

export const actAsStore = (placed, action) => master.run('actAsStore', { code: placed.objectId, action });

/** Defines a code for 10 % off any order, unless `fields` say otherwise, and gives the text to type. */
export async function newCode(fields = {}) {
  const code = randomUUID();
  await master.create('PromoCode', percentCode(code, { expirationDate: farFuture, ...fields }));
  return code;
}

/** Redeems a new code and gives the id that an order names. */
export async function redeemNewCode(customer, fields) {
  const code = await newCode(fields);
  await customer.run('redeemPromoCode', { code, device_id: randomUUID() });
  const redeemed = await customer.find('PromoCodeRedeemed', {}, { include: 'parent' });
  return redeemed.find(({ parent }) => parent.code === code).objectId;
}

/** Runs a background job, as the operator's schedule does, and returns once it has ended. */
export async function runJob(name) {
  const masterKey = state.readKeys().masterKey;
  const headers = { 'X-Parse-Application-Id': config.api.applicationId, 'X-Parse-Master-Key': masterKey };
  const response = await fetch(`${config.api.host}/jobs/${name}`, { method: 'POST', headers });
  assert.ok(response.ok, await response.text());
  const id = response.headers.get('X-Parse-Job-Status-Id');
  for (;;) {
    const { status, message } = await master.get('_JobStatus', id);
    if (status !== 'running') return assert.equal(status, 'succeeded', message);
    await sleep(jobPollMs);
  }
}

export const stockOf = async (className, id) => (await master.get(className, id)).stock;
