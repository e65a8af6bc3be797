// A store plays its part from the command line by an order's code, as its own panel would: the code reaches only that
// store's orders in progress, and only the order that was given it.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { backend } from './command_line.js';
import { master, newCustomer, newStore, order, refused, row, state } from './support.js';

const notFound = 101;
const play = (...words) => backend(state.directory, 'order', ...words);
const statusOf = async ({ objectId }) => (await master.get('Order', objectId)).status;
const pointsOf = async (customer) => (await customer.find('LoyaltyCardUser', { target: 'fuvo' }))[0]?.points ?? 0;

test("a second order cannot take the first one's code, and a store's command completes only its order", async () => {
  const [customer, neighbour] = await Promise.all([newCustomer(), newCustomer()]);
  const [store, elsewhere] = await Promise.all([newStore(), newStore()]);
  const [coffee, pizza] = await Promise.all([store.product(19), store.product(28)]);
  const pickup = { deliveryType: 'collect' };

  const small = await order(customer, store, [row(coffee)], pickup);
  await refused(order(customer, store, [row(pizza, 100_000)], pickup), 'invalid_request');
  const large = await order(customer, store, [row(pizza, 999)], pickup);
  await refused(customer.update('Order', large.objectId, { orderId: small.orderId }), notFound);
  // Codes come round again in other stores.
  const there = await order(customer, elsewhere, [row(await elsewhere.product(28), 999)], pickup);
  await master.update('Order', there.objectId, { orderId: small.orderId });

  assert.match((await play(small.orderId, 'complete')).output, /name its store to use a code/);
  assert.equal((await play(store.id, small.orderId, 'complete')).exitCode, 0);
  assert.deepEqual(await Promise.all([small, large, there].map(statusOf)), [3, 0, 0]);
  assert.equal(await pointsOf(customer), 1);

  // A table keeps the number that it is given, so it may share a pickup code of the same store.
  const waiting = await order(neighbour, store, [row(pizza)], pickup);
  const table = await order(customer, store, [row(pizza, 999)], { deliveryType: 'sitin', orderId: waiting.orderId });
  const shared = await play(store.id, waiting.orderId, 'complete');
  assert.equal(shared.exitCode, 1);
  assert.match(shared.output, new RegExp(`orders ${table.objectId}, ${waiting.objectId} of ${store.id} have the code`));
  assert.equal((await play(waiting.objectId, 'complete')).exitCode, 0);
  assert.deepEqual(await Promise.all([waiting, table].map(statusOf)), [3, 0]);
  assert.deepEqual(await Promise.all([customer, neighbour].map(pointsOf)), [1, 2]);
});
