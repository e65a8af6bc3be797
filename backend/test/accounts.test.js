import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { actAsStore, logIn, newCode, newCustomer, newStore, order, refused, row, state, stranger } from './support.js';

const store = await newStore();
const agreements = [{ name: 'Marketing', tag: 'marketing', isAccepted: true, time: 1 }];
const profile = (customer) => customer.get('_User', customer.user.objectId);

async function mailTo(address) {
  for (;;) {
    const names = state.has('outbox')
      ? fs.readdirSync(state.path('outbox')).filter((name) => name.endsWith('.txt'))
      : [];
    const mail = names.map((name) => state.read(`outbox/${name}`)).find((text) => text.startsWith(`To: ${address}`));
    if (mail) return mail;
    await sleep(20);
  }
}

test('a device account becomes an e-mail account whose password can be reset', { timeout: 60_000 }, async () => {
  const [customer, other] = await Promise.all([newCustomer(), newCustomer()]);
  const { whatType, isActive, temporaryUsername } = customer.user;
  assert.deepEqual([whatType, isActive, temporaryUsername], ['customer', true, true]);
  await refused(stranger.run('registerUser', { username: other.user.username, password: 'x' }), 202);
  await refused(
    customer.run('setUsernameAndPassword', { username: other.user.username, password: 'x', agreements }),
    202,
  );

  const username = `${randomUUID()}@example.com`;
  await customer.run('setUsernameAndPassword', { username, password: 'first password', agreements });
  const { user } = await logIn(username, 'first password');
  assert.deepEqual(
    [user.objectId, user.temporaryUsername, user.agreements],
    [customer.user.objectId, false, agreements],
  );

  await stranger.request('POST', '/requestPasswordReset', { email: username });
  const link = new URL((await mailTo(username)).match(/http\S+/)[0]);
  assert.match(await (await fetch(link)).text(), /new_password/);
  const form = new URLSearchParams({ token: link.searchParams.get('token'), new_password: 'second password' });
  await fetch(link.origin + link.pathname, { method: 'POST', body: form });
  await logIn(username, 'second password');
});

test('the profile keeps what was set last, until the customer erases it', async () => {
  const customer = await newCustomer();
  const address = { city: 'Kraków', street: 'Długa', latitude: 50.0672, longitude: 19.9385 };
  const favoriteStore = [{ objectId: 'pizzeria', imageUrl: '', name: 'Pizzeria' }];
  const calls = [
    ['setUserPrimaryDeliveryAddress', { address: { ...address, user_name: 'Someone else' }, agreements: [] }],
    ['setUserPrimaryDeliveryAddress', { address, agreements: [] }],
    ['setUserAgreements', { agreements, regulation_and_privacy_policy_accepted: true }],
    ['setUserFavoriteStore', { favoriteStore }],
    ['setUserDisplayName', { displayName: 'Ola' }],
    ['setUserPreferences', { preferences: { diet: ['vegan'] } }],
  ];
  for (const [name, data] of calls) assert.equal((await customer.run(name, data)).status, 200);
  const expected = { address, agreements, favoriteStore, displayName: 'Ola', preferences: { diet: ['vegan'] } };
  const stored = await profile(customer);
  for (const [field, value] of Object.entries(expected)) assert.deepEqual(stored[field], value);

  const rows = [row(await store.product(20))];
  await actAsStore(await order(customer, store, rows), 'complete');
  await order(customer, store, rows);
  await customer.create('Device', { location: { __type: 'GeoPoint', latitude: 50, longitude: 20 } });
  const erasedAt = Math.floor(Date.now() / 1000);
  assert.equal((await customer.run('clearUserData')).status, 200);
  const { agreements: refusals, ...erased } = await profile(customer);
  assert.deepEqual(
    Object.keys(erased).filter((field) => field in expected),
    [],
  );
  // Refused rather than gone: an account with no entry for a consent has never been asked, and the app turns it on.
  assert.deepEqual(
    refusals.map(({ name, tag, isAccepted }) => [name, tag, isAccepted]),
    [
      ['Marketing', 'marketing', false],
      ['Regulamin i Polityka prywatności', 'regulation', false],
      ['Marketing push', 'marketing_push', false],
    ],
  );
  assert.ok(refusals.every(({ time }) => time >= erasedAt));
  assert.equal((await customer.find('Device'))[0].location, undefined);
  const orders = await customer.find('Order', {}, { order: 'status' });
  assert.deepEqual(
    orders.map(({ customerInfo }) => customerInfo?.street),
    ['Długa', undefined],
  );
});

test('a promo code is redeemed once by a customer and once on an install', async () => {
  const [first, second] = await Promise.all([newCustomer(), newCustomer()]);
  const redeem = (customer, code, device_id) => customer.run('redeemPromoCode', { code, device_id });
  const code = await newCode({ stock: 2 });
  await redeem(first, code, 'phone');
  await refused(redeem(first, code, 'tablet'), 'already_redeemed');
  await refused(redeem(second, code, 'phone'), 'already_redeemed');
  await redeem(second, code, 'tablet');
  await refused(redeem(await newCustomer(), code, 'watch'), 'out_of_stock');
  await refused(redeem(first, 'lato', 'phone'), 'expired');
  await refused(redeem(first, 'no such code', 'phone'), 'not_found');
});

test('points buy a reward once, and a reward is used once', async () => {
  const customer = await newCustomer();
  const redeem = (key) => customer.run('redeemReward', { target: 'fuvo', reward_object_id: `reward-${key}` });
  await refused(redeem('coffee'), 'no_loyalty_card');
  const card = await customer.run('addLoayltyCardForUser', { target: 'fuvo' });
  assert.equal(card.points, 0);
  assert.equal((await customer.run('addLoayltyCardForUser', { target: 'fuvo' })).objectId, card.objectId);
  await refused(redeem('coffee'), 'not_enough_points');

  await actAsStore(await order(customer, store, [row(await store.product(119.9))]), 'complete');
  await refused(redeem('doughnut'), 'no_reward_available');
  await refused(redeem('workshop'), 'no_reward_available');
  await Promise.allSettled([redeem('cinema'), redeem('cinema')]);
  assert.equal((await customer.get('LoyaltyCardUser', card.objectId)).points, 1);

  const redeemed = await customer.find(
    'RewardRedeemed',
    {},
    { order: 'reward.expirationDate', limit: 50, include: 'reward' },
  );
  assert.deepEqual(
    redeemed.map(({ state, reward }) => [state, reward.name]),
    [['redeemed', 'Bilet do kina']],
  );
  assert.ok(redeemed[0].code && redeemed[0].url && redeemed[0].image.url);
  const use = () => customer.run('useReward', { reward_object_id: redeemed[0].objectId });
  await use();
  await refused(use(), 'already_used');
});

test('a redeem is done once per id, and a repeat of it gives the first back and spends nothing', async () => {
  const customer = await newCustomer();
  const card = await customer.run('addLoayltyCardForUser', { target: 'fuvo' });
  await actAsStore(await order(customer, store, [row(await store.product(149.9))]), 'complete');
  const redeem = (key, more) =>
    customer.run('redeemReward', { target: 'fuvo', reward_object_id: `reward-${key}`, ...more });

  // Sent again while the first still waits its turn: the repeat finds it done.
  const [first, repeat] = await Promise.all([1, 2].map(() => redeem('cake', { redemption_id: 'A1' })));
  assert.equal(repeat.objectId, first.objectId);
  // The points left buy no second cake, but the repeat asks for none.
  assert.deepEqual(await redeem('cake', { redemption_id: 'A1' }), first);
  await refused(redeem('cake', { redemption_id: 'B2' }), 'not_enough_points');
  await redeem('coffee', {});
  await redeem('coffee', { redemption_id: null });
  for (const redemption_id of [7, '']) await refused(redeem('coffee', { redemption_id }), 'invalid_request');

  assert.equal((await customer.get('LoyaltyCardUser', card.objectId)).points, 14 - 8 - 3 - 3);
  const records = await customer.find('RewardRedeemed', {}, { order: 'createdAt', include: 'reward' });
  assert.deepEqual(
    records.map(({ objectId, redemptionId, reward }) => [objectId, redemptionId, reward.name]),
    [
      [first.objectId, 'A1', 'Kawałek tortu'],
      [records[1].objectId, undefined, 'Kawa na wynos'],
      [records[2].objectId, undefined, 'Kawa na wynos'],
    ],
  );
});

test("a customer's records of one reward are read alone, the newest first", async () => {
  const customer = await newCustomer();
  await customer.run('addLoayltyCardForUser', { target: 'fuvo' });
  await actAsStore(await order(customer, store, [row(await store.product(199.9))]), 'complete');
  const redeem = async (key) =>
    (await customer.run('redeemReward', { target: 'fuvo', reward_object_id: `reward-${key}` })).objectId;
  const first = await redeem('coffee');
  await redeem('cake');
  const second = await redeem('coffee');

  const recordsOf = async (key) => {
    const reward = { __type: 'Pointer', className: 'Reward', objectId: `reward-${key}` };
    const found = await customer.find('RewardRedeemed', { reward }, { order: '-createdAt', limit: 50 });
    return found.map(({ objectId }) => objectId);
  };
  assert.deepEqual(await recordsOf('coffee'), [second, first]);
  assert.deepEqual(await recordsOf('pizza'), []);
});

test('one device record for each user and install, also when its creations cross', async () => {
  const customer = await newCustomer();
  const secondLogin = await logIn(customer.user.username, customer.password);
  const install = `install${customer.user.objectId}`;
  const create = (client, deviceId) => client.request('POST', '/classes/Device', { deviceId, pushTags: ['promotion'] });

  const crossing = await Promise.all([customer, secondLogin, customer].map((client) => create(client, install)));
  const later = await create(secondLogin, install);
  const [first] = crossing;
  for (const { objectId, createdAt } of [...crossing, later]) {
    assert.deepEqual({ objectId, createdAt }, { objectId: first.objectId, createdAt: first.createdAt });
  }

  const otherInstall = (await create(customer, `other${customer.user.objectId}`)).objectId;
  const devices = await customer.find('Device', {}, { order: 'createdAt' });
  assert.deepEqual(
    devices.map(({ objectId }) => objectId),
    [first.objectId, otherInstall],
  );
  const stranger = await newCustomer();
  assert.notEqual((await create(stranger, install)).objectId, first.objectId);

  // The class is the one Parse Server reads from the path (119: an unknown class), and a body that names another
  // method is no creation (102: a query has no such parameter).
  assert.equal((await customer.request('POST', '/classes/%44evice', { deviceId: install })).objectId, first.objectId);
  await refused(customer.request('POST', '/classes/device', { deviceId: install }), 119);
  await refused(customer.request('POST', '/classes/Device', { deviceId: install, _method: 'GET' }), 102);
});

test('a device that cannot be looked up is answered as a failure of the server', async () => {
  const customer = await newCustomer();
  const answer = customer.request('POST', '/classes/Device', { deviceId: 'a\u0000b' });
  await assert.rejects(answer, { status: 500, code: 1 });
});
