import assert from 'node:assert/strict';
import { test } from 'node:test';
import { RestClient } from '../rest_client.js';
import {
  actAsStore,
  config,
  logIn,
  master,
  newCustomer,
  newStore,
  order,
  redeemNewCode,
  refused,
  row,
  stranger,
} from './support.js';

const notFound = 101;
const forbidden = 119;

const [first, second] = await Promise.all([newCustomer(), newCustomer()]);
const store = await newStore();
const dish = await store.product(50);
const everyone = { '*': { read: true, write: true } };

await actAsStore(await order(first, store, [row(dish)]), 'complete');
const own = {
  _User: first.user.objectId,
  Device: await first.create('Device', { deviceId: 'one', userObjectId: second.user.objectId, ACL: everyone }),
  UserActivity: await first.create('UserActivity', { appOpenTotalCount: 1, ACL: everyone }),
  Order: (await order(first, store, [row(dish)], { paymentMethod: 'online' })).objectId,
  LoyaltyCardUser: (await first.find('LoyaltyCardUser'))[0].objectId,
  RewardRedeemed: (await first.run('redeemReward', { target: 'fuvo', reward_object_id: 'reward-coffee' })).objectId,
  PromoCodeRedeemed: await redeemNewCode(first),
  PromoCode: (await first.find('PromoCode'))[0].objectId,
};

test("nobody else reads, changes or deletes a customer's records", async () => {
  for (const [className, id] of Object.entries(own)) {
    for (const other of [second, stranger]) {
      await refused(other.get(className, id), notFound);
      await assert.rejects(other.update(className, id, { ACL: everyone }));
      await assert.rejects(other.remove(className, id));
    }
    const listed = (await second.find(className)).map(({ objectId }) => objectId);
    assert.deepEqual(listed, className === '_User' ? [second.user.objectId] : [], className);
    assert.equal((await first.get(className, id)).objectId, id);
  }
});

test("no function acts on another customer's records", async () => {
  const cases = [
    ['deleteOrder', { orderObjectId: own.Order }, 'order_not_found'],
    ['getPaymentUrl', { crc: own.Order }, 'order_not_found'],
    ['sendMessageToOrder', { orderObjectId: own.Order, messageFromCustomer: { message: 'x' } }, 'order_not_found'],
    ['storeMessageMarkAsSeen', { orderObjectId: own.Order }, 'order_not_found'],
    ['updatePushTags', { device_object_id: own.Device, add_tags: ['x'] }, 'device_not_found'],
    ['useReward', { reward_object_id: own.RewardRedeemed }, 'not_found'],
  ];
  for (const [name, data, refusal] of cases) await refused(second.run(name, data), refusal);
  await refused(
    order(second, store, [row(dish)], { promo_code_object_id: own.PromoCodeRedeemed }),
    'promo_code_not_available',
  );
});

test('a customer changes no price, stock, points, status or lock', async () => {
  const changes = [
    ['Product', dish, { price: 1 }],
    ['Store', store.id, { isOpen: false }],
    ['Reward', 'reward-coffee', { price: 0 }],
    ['LoyaltyCardUser', own.LoyaltyCardUser, { points: 999 }],
    ['PromoCodeRedeemed', own.PromoCodeRedeemed, { stock: 9 }],
    ['PromoCode', own.PromoCode, { value: 1 }],
    ['Order', own.Order, { status: 0 }],
    ['Order', own.Order, { orderId: '7' }],
    ['Order', own.Order, { 'deliveryInformation.drop_time': 1 }],
    ['Device', own.Device, { isActive: false }],
    ['Device', own.Device, { orderCollected: { __op: 'Increment', amount: 1 } }],
    ['_User', own._User, { whatType: 'merchant' }],
  ];
  // Orders placed before the app lost its one direct write of them still grant it to their customer.
  await master.update('Order', own.Order, { ACL: { [first.user.objectId]: { read: true, write: true } } });
  for (const [className, id, fields] of changes) await refused(first.update(className, id, fields), forbidden);
  await refused(first.update('Order', (await order(first, store, [row(dish)])).objectId, { orderId: '7' }), notFound);
  for (const className of ['Order', 'LoyaltyCardUser', 'PromoCodeRedeemed', 'Product']) {
    await refused(first.create(className, {}), forbidden);
  }
  await refused(first.remove('Order', own.Order), forbidden);
  await assert.rejects(first.run('actAsStore', { code: own.Order, action: 'message', text: 'x' }), /Master key/);
});

test("a customer makes the app's own direct writes", async () => {
  await first.update('Device', own.Device, {
    location: { __type: 'GeoPoint', latitude: 50, longitude: 20 },
    marketingAgreement: true,
  });
  await first.update('UserActivity', own.UserActivity, { appOpenTotalCount: { __op: 'Increment', amount: 1 } });
  assert.equal((await first.get('UserActivity', own.UserActivity)).appOpenTotalCount, 2);

  const ACL = { [first.user.objectId]: { read: true, write: true }, '*': { read: false, write: false } };
  assert.equal((await first.get('Device', await first.create('Device', { deviceId: 'two', ACL }))).isActive, true);
  const report = await stranger.create('CrashLog', {
    app_version: '0',
    error: '{}',
    custom_data: 'test',
    log: ['x'],
    appName: 'test',
  });
  await refused(stranger.get('CrashLog', report), forbidden);
});

test('a wrong key, password or session is refused as the app expects', async () => {
  await assert.rejects(new RestClient({ ...config.api, restApiKey: 'wrong' }).find('Store'), { status: 403 });
  await refused(logIn(first.user.username, 'wrong'), notFound);
  const leaving = await newCustomer();
  await leaving.request('POST', '/logout', {});
  await refused(leaving.find('Order'), 209);
});
