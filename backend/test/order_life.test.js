import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import util from 'node:util';
import { now, timeOn, wallClockAt } from '../cloud/time.js';
import { everyDay, oClock } from '../demo/records.js';
import { backend } from './command_line.js';
import {
  actAsStore,
  config,
  master,
  newCustomer,
  newStore,
  order,
  redeemNewCode,
  refused,
  row,
  runJob,
  state,
  stockOf,
} from './support.js';

const store = await newStore();
const dish = await store.product(43);
const online = { paymentMethod: 'online' };

async function pushRequest(method, path, token, body) {
  const headers = { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' };
  const response = await fetch(config.push.host + path, { method, headers, body: JSON.stringify(body) });
  return response.ok ? response.json() : response.status;
}

async function install(customer) {
  const registration = { ...config.push, deviceId: randomUUID() };
  const { id, token } = await pushRequest('POST', '/devices', '', registration);
  assert.equal((await pushRequest('POST', '/devices', '', registration)).id, id);
  assert.equal(await pushRequest('GET', `/devices/${id}/tags`, 'wrong'), 401);
  const device = await customer.create('Device', { oneSignalPushId: id, pushTags: ['promotion', 'zero_waste'] });
  return { id, device, push: (method, path, body) => pushRequest(method, `/devices/${id}${path}`, token, body) };
}

test('the store moves an order on from the command line, with a push for each step and points at the end', async () => {
  const customer = await newCustomer();
  const { device, push } = await install(customer);
  const { objectId, orderId } = await order(customer, store, [row(dish)]);
  const steps = [
    [['accept'], 1],
    [['message', 'Już', 'pieczemy'], 1],
    [['ready'], 2],
    [['complete'], 3],
  ];
  for (const [words, status] of steps) {
    const poll = push('GET', '/notifications');
    assert.equal((await backend(state.directory, 'order', store.id, orderId, ...words)).exitCode, 0);
    assert.deepEqual(
      (await poll).notifications.map(({ data }) => data),
      [{ objectId, orderId, status }],
    );
  }
  const again = await backend(state.directory, 'order', objectId, 'complete');
  assert.deepEqual(again, { exitCode: 1, output: 'backend: cannot complete an order of status 3\n' });

  await customer.run('sendMessageToOrder', {
    orderObjectId: objectId,
    messageFromCustomer: { message: 'Dzięki', time: 5, tag: 'message' },
  });
  await customer.run('storeMessageMarkAsSeen', { orderObjectId: objectId });
  const options = { include: 'store', order: '-createdAt', excludeKeys: 'log,gdprCleared,gdprExpirationDate' };
  const [past] = await customer.find('Order', { status: { $gt: 2, $lt: 10 } }, options);
  assert.equal(past.store.objectId, store.id);
  assert.ok(past.deliveryInformation.drop_time > past.orderTime && past.deliveryInformation.delivery_provider_name);
  assert.deepEqual(
    past.messageFromStore.map(({ message, seen }) => [message, seen]),
    [['Już pieczemy', true]],
  );
  assert.deepEqual(past.messageFromCustomer, [{ message: 'Dzięki', time: 5, tag: 'message', seen: false }]);
  assert.equal((await customer.find('LoyaltyCardUser', { target: 'fuvo' }))[0].points, 4);
  assert.equal((await customer.get('Device', device)).orderCollected, 1);
});

test("an install's tags come from the app and from its topics", async () => {
  const customer = await newCustomer();
  const { device, push } = await install(customer);
  await push('PUT', '/tags/city', { value: 'krakow' });
  await push('PUT', '/tags/marketing_push', { value: true });
  await push('DELETE', '/tags/marketing_push');
  await customer.run('updatePushTags', {
    device_object_id: device,
    add_tags: ['free_delivery'],
    remove_tags: ['zero_waste'],
  });
  assert.deepEqual(await push('GET', '/tags'), { city: 'krakow', promotion: 'true', free_delivery: 'true' });
});

test('a push id follows the customer last logged in on the install, with the topics that they follow', async () => {
  const [first, next] = await Promise.all([newCustomer(), newCustomer()]);
  const { id, device, push } = await install(first);
  const placed = await order(first, store, [row(dish)], { orderId: randomUUID() });
  const nextDevice = await next.create('Device', { oneSignalPushId: id, pushTags: ['promotion', 'free_delivery'] });
  assert.equal((await master.get('Device', device)).oneSignalPushId, undefined);
  assert.deepEqual(await push('GET', '/tags'), { promotion: 'true', free_delivery: 'true' });

  // The first customer's order reaches no install; the next customer's own order still reaches theirs.
  await actAsStore(placed, 'accept');
  const own = await order(next, store, [row(dish)], { orderId: randomUUID() });
  await actAsStore(own, 'accept');
  assert.deepEqual(
    (await push('GET', '/notifications')).notifications.map(({ data }) => data.objectId),
    [own.objectId],
  );

  // Taking the id back moves the topics with it, and a customer who leaves the install takes theirs away.
  await first.update('Device', device, { oneSignalPushId: id });
  assert.equal((await master.get('Device', nextDevice)).oneSignalPushId, undefined);
  assert.deepEqual(await push('GET', '/tags'), { promotion: 'true', zero_waste: 'true' });
  await first.update('Device', device, { oneSignalPushId: { __op: 'Delete' } });
  assert.deepEqual(await push('GET', '/tags'), {});
});

test('each outcome of the payment page leads to its marker', async () => {
  const customer = await newCustomer();
  const { success_marker, error_marker, in_progress_marker } = config.payment;
  for (const [outcome, marker, status] of [
    ['pay', success_marker, 0],
    ['pending', in_progress_marker, 0],
    ['fail', error_marker, 100],
  ]) {
    const placed = await order(customer, store, [row(dish)], online);
    assert.equal(placed.status, 100);
    const { message: address } = await customer.run('getPaymentUrl', { crc: placed.objectId });
    assert.match(await (await fetch(address)).text(), /Test &#60;kitchen&#62;.*49 zł/s);
    assert.equal((await fetch(`${address}0/pay`, { method: 'POST' })).status, 404);

    const end = await fetch(`${address}/${outcome}`, { method: 'POST' });
    assert.ok(end.ok && end.url.includes(marker), end.url);
    assert.equal((await customer.get('Order', placed.objectId)).status, status);
    if (status !== 0) continue;
    await refused(customer.run('deleteOrder', { orderObjectId: placed.objectId }), 'order_not_awaiting_payment');
    assert.equal((await actAsStore(placed, 'cancel')).status, 5);
  }
});

test('a deleted or cancelled order gives back its stock and code, once', async () => {
  const customer = await newCustomer();
  const scarce = await store.product(20, { stock: 2 });
  const code = await redeemNewCode(customer);
  const held = async () => [await stockOf('Product', scarce), await stockOf('PromoCodeRedeemed', code)];
  const cases = [
    [online, (placed) => customer.run('deleteOrder', { orderObjectId: placed.objectId, promo_code_object_id: '' })],
    [{}, (placed) => actAsStore(placed, 'cancel')],
  ];
  for (const [changes, withdraw] of cases) {
    const placed = await order(customer, store, [row(scarce, 2)], { ...changes, promo_code_object_id: code });
    assert.deepEqual(await held(), [0, 0]);
    await Promise.allSettled([withdraw(placed), withdraw(placed)]);
    assert.deepEqual(await held(), [2, 1]);
  }
  const orders = await customer.find('Order', {}, { include: 'promoCode,store,schedule' });
  assert.deepEqual(
    orders.map(({ status, promoCode }) => [status, promoCode.value]),
    [[4, 0.1]],
  );
});

test('a code held by an order that was never paid for comes back as the customer reads the codes', async () => {
  const customer = await newCustomer();
  const code = await redeemNewCode(customer);
  const placed = await order(customer, store, [row(dish)], { ...online, promo_code_object_id: code });
  // One that awaits no payment online is as old, and keeps its code.
  const kept = await order(customer, store, [row(dish)], { promo_code_object_id: await redeemNewCode(customer) });
  const usable = async () => (await customer.find('PromoCodeRedeemed', { stock: { $gt: 0 } })).map((c) => c.objectId);
  assert.deepEqual(await usable(), []);

  for (const { objectId } of [placed, kept]) await master.update('Order', objectId, { orderTime: 1 });
  assert.deepEqual(await usable(), [code]);
  await refused(customer.get('Order', placed.objectId), 101);
  assert.equal((await customer.get('Order', kept.objectId)).status, 0);
});

test('an order left on the payment page gives back its stock and code after its time, with nobody asking', async () => {
  const customer = await newCustomer();
  const scarce = await store.product(27, { stock: 3 });
  const code = await redeemNewCode(customer);
  const held = async () => [await stockOf('Product', scarce), await stockOf('PromoCodeRedeemed', code)];
  const left = await order(customer, store, [row(scarce, 3)], { ...online, promo_code_object_id: code });
  // Still within its time, or paid on receipt: these keep what they hold.
  const paying = await order(customer, store, [row(dish)], online);
  const cash = await order(customer, store, [row(dish)]);
  await master.update('Order', cash.objectId, { orderTime: 1 });
  await runJob('removeAbandonedOrders');
  assert.deepEqual(await held(), [0, 0]);

  // The customer never comes back, and nobody reads anything.
  await master.update('Order', left.objectId, { orderTime: 1 });
  await runJob('removeAbandonedOrders');
  assert.deepEqual(await held(), [3, 1]);
  await refused(master.get('Order', left.objectId), 101);
  assert.deepEqual(
    await Promise.all([paying, cash].map(async ({ objectId }) => (await master.get('Order', objectId)).status)),
    [100, 0],
  );
});

test('the local server by itself removes an order left on the payment page once its time has passed', async () => {
  const customer = await newCustomer();
  const { objectId } = await order(customer, store, [row(dish)], online);
  await master.update('Order', objectId, { orderTime: 1 });
  // Nobody asks for anything: the server's own round, every half minute, is what removes it.
  for (;;) {
    const error = await master.get('Order', objectId).then(() => undefined, (failure) => failure);
    if (error) return assert.equal(error.code, 101);
    await sleep(100);
  }
});

test('planned times lie ahead and within the opening hours', async () => {
  const customer = await newCustomer();
  const noon = everyDay({ is_open: true, open: oClock(12), close: oClock(14) });
  const lunchBar = await newStore({ openingHours: { is_active: true, ...noon, sunday: { is_open: false } } });
  const object_id = await lunchBar.schedule({ tag: 'days', completionOffset: 1 });
  const days = await customer.run('getAvailableDeliveryDaysForScheduledOrder', { object_id });
  assert.equal(days.length, 6);
  for (const day of days) {
    const clock = day.times.map((time) => {
      const { hour, min } = wallClockAt(new Date(time * 1000));
      return `${hour}:${String(min).padStart(2, '0')}`;
    });
    assert.deepEqual([day.object_id, ...clock], [object_id, '12:30', '13:00', '13:30']);
  }

  // The store is open all day, so today offers every half hour from 0:30 that is at least 45 minutes away, by the
  // store's clock. The server reads its clock between these two readings of ours, and at most hours some time is left.
  const slotsAfter = (moment) => {
    const date = new Date(moment * 1000);
    const from = timeOn(date, { hour: 0, min: 0 });
    const until = timeOn(date, { hour: 24, min: 0 });
    const slots = [];
    for (let time = from + 30 * 60; time < until; time += 30 * 60) if (time >= moment + 45 * 60) slots.push(time);
    return slots;
  };
  // In whole seconds, as the server reads its clock: a fraction would move a slot exactly 45 minutes ahead.
  const before = now();
  const today = await customer.run('getAvailableDeliveryTimesForScheduledOrder', { store_object_id: store.id });
  const after = now();
  assert.ok(
    [before, after].some((moment) => util.isDeepStrictEqual(today, slotsAfter(moment))),
    `${today} at ${before}`,
  );
});
