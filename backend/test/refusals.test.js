import assert from 'node:assert/strict';
import { test } from 'node:test';
import { everyDay } from '../demo/records.js';
import {
  actAsStore,
  config,
  kmAway,
  master,
  newCustomer,
  newStore,
  order,
  redeemNewCode,
  refused,
  row,
  stockOf,
  stranger,
} from './support.js';

const customer = await newCustomer();

test('a store that cannot serve the order refuses it', async () => {
  const cases = [
    [{ isOpen: false }, 'store_is_closed'],
    [{ isVerified: false }, 'store_is_closed'],
    [{ isActive: false }, 'store_is_closed'],
    [{ openingHours: { is_active: true, ...everyDay({ is_open: false }) } }, 'store_is_closed'],
    [{ hasCourier: false }, 'delivery_not_available'],
    [{ deliveryType: { collect: true } }, 'delivery_not_available'],
    [{ deliveryInformation: { distance: 8, location: kmAway(20) } }, 'delivery_not_available'],
    [{ paymentMethod: { online: true } }, 'payment_method_not_available'],
  ];
  for (const [fields, refusal] of cases) {
    const store = await newStore(fields);
    await refused(order(customer, store, [row(await store.product(20))]), refusal);
  }
});

test('a product that is not on the menu now is refused', async () => {
  const store = await newStore();
  const never = await master.create('AvailabilityTimes', everyDay({ is_active: false }));
  const cases = [
    { stock: 0 },
    { status: 1 },
    { isActive: false },
    { expirationDate: 1 },
    { storeObjectId: 'another' },
    { modifiers: [] },
    { modifiers: [{ price: 20, is_active: false }] },
    { availabilityTimes: { __type: 'Pointer', className: 'AvailabilityTimes', objectId: never } },
  ];
  for (const fields of cases) {
    const product = await store.product(20, { modifiers: [{ price: 20 }], ...fields });
    await refused(order(customer, store, [row(product, 1, { modifier: 0 })]), 'product_not_available');
  }
});

test("a product of a category hidden for its hours or dates is refused, and only by the store's own", async () => {
  const store = await newStore();
  const category = (rule, more) =>
    master.create('Category', { storeObjectId: store.id, isActive: true, rule, ...more });
  const never = { time_restriction_is_active: true, start_time: { hour: 5 }, end_time: { hour: 4 } };
  const ended = { date_restriction_is_active: true, start_date: 0, end_date: '1' };
  for (const rule of [never, ended]) {
    const product = await store.product(20, { categoryObjectId: await category(rule) });
    await refused(order(customer, store, [row(product)]), 'product_not_available');
  }
  for (const more of [{ isActive: false }, { storeObjectId: 'another' }]) {
    const product = await store.product(20, { categoryObjectId: await category(never, more) });
    await actAsStore(await order(customer, store, [row(product)]), 'cancel');
  }
});

test('a refused request takes no stock and no code', async () => {
  const store = await newStore();
  const dish = await store.product(20, { stock: 3 });
  const usable = await redeemNewCode(customer);
  const withCode = async (fields) => ({ promo_code_object_id: await redeemNewCode(customer, fields) });
  const twoDays = [{ completion_time: 4e9 }, { completion_time: 4.1e9 }];
  const repeating = (maximum) => store.schedule({ repeatInformation: { minimum: 1, maximum } });
  const cases = [
    [{ itemObjectId: [row(dish, 2), row(dish, 2)] }, 'product_not_available'],
    [
      {
        itemObjectId: [row(dish, 2)],
        schedule_object_id: await repeating(2),
        repeat_information: twoDays,
        completionTime: 4.1e9,
      },
      'product_not_available',
    ],
    [{ schedule_object_id: await repeating(1), repeat_information: twoDays }, 'schedule_not_available'],
    [{ schedule_object_id: 'catering-days' }, 'schedule_not_available'],
    [{ customerInfo: kmAway(8.1) }, 'delivery_not_available'],
    [{ customerInfo: kmAway(5) }, 'minimum_order_not_met'],
    [await withCode({ value: 0.5 }), 'minimum_order_not_met'],
    [await withCode({ minimumOrderValue: 20.01 }), 'promo_code_not_available'],
    [await withCode({ targetType: 'store', target: 'another' }), 'promo_code_not_available'],
    [await withCode({ targetType: 'store', target: store.id, deliveryType: 'collect' }), 'promo_code_not_available'],
    [{ itemObjectId: [] }, 'invalid_request'],
    [{ itemObjectId: [row(dish, -1)] }, 'invalid_request'],
    [{ itemObjectId: [row(dish, 0.5)] }, 'invalid_request'],
    [{ customerInfo: {} }, 'invalid_request'],
  ];
  for (const [changes, refusal] of cases) {
    await refused(order(customer, store, [row(dish)], { promo_code_object_id: usable, ...changes }), refusal);
  }
  await refused(order(stranger, store, [row(dish)]), 'not_logged_in');
  assert.equal(await stockOf('Product', dish), 3);
  assert.equal(await stockOf('PromoCodeRedeemed', usable), 1);
});

test('a time of day that has come is refused, a date is not while its day lasts', async () => {
  const store = await newStore();
  const rows = [row(await store.product(20))];
  const today = config.order_schedule_today_object_id;
  const days = await store.schedule({ tag: 'days' });
  const dates = await store.schedule({ tag: 'dates' });
  const minuteAgo = Math.floor(Date.now() / 1000) - 60;
  for (const schedule_object_id of [today, days]) {
    const passed = order(customer, store, rows, { schedule_object_id, completionTime: minuteAgo });
    await refused(passed, 'completion_time_passed');
  }
  await order(customer, store, rows, { schedule_object_id: today, completionTime: minuteAgo + 3600 });
  await order(customer, store, rows, { schedule_object_id: dates, completionTime: minuteAgo });
});

test('orders in progress and unpaid orders are limited, and each gets a code of its own', async () => {
  const store = await newStore();
  const rows = [row(await store.product(20))];
  const placeFive = (changes) => Promise.all(Array.from({ length: 5 }, () => order(customer, store, rows, changes)));
  const placed = await placeFive();
  assert.equal(new Set(placed.map(({ orderId }) => orderId)).size, 5);
  await refused(order(customer, store, rows), 'too_many_orders');

  await actAsStore(placed[0], 'complete');
  const [abandoned] = await placeFive({ paymentMethod: 'online' });
  await refused(order(customer, store, rows), 'too_many_codes_generated');

  await master.update('Order', abandoned.objectId, { orderTime: 1 });
  await order(customer, store, rows);
  await refused(customer.get('Order', abandoned.objectId), 101);
});

test('the last unit and the last use of a code go to one of several simultaneous orders', async () => {
  const buyer = await newCustomer();
  const store = await newStore();
  const cases = [
    [await store.product(20, { stock: 1 }), ''],
    [await store.product(20), await redeemNewCode(buyer)],
  ];
  for (const [product, promo_code_object_id] of cases) {
    const attempts = [1, 2, 3].map(() => order(buyer, store, [row(product)], { promo_code_object_id }));
    const outcomes = await Promise.allSettled(attempts);
    assert.equal(outcomes.filter(({ status }) => status === 'fulfilled').length, 1);
  }
});
