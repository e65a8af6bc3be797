import assert from 'node:assert/strict';
import { test } from 'node:test';
import { everyDay } from '../demo/records.js';
import { actAsStore, kmAway, master, newCustomer, newStore, order, redeemNewCode, refused, row } from './support.js';

const customer = await newCustomer();
const store = await newStore();
const dish = await store.product(20, { categoryObjectId: 'mains' });
const side = await store.product(12.5, { categoryObjectId: 'mains' });
const drink = await store.product(4.1);
const tart = await store.product(21.4);
const roast = await store.product(35.8);
const cheese = await store.product(3, { tag: 'variant', modifiers: [{ tag: 'large', price: 6 }] });
const toppings = await store.product(0, { tag: 'option', options: [cheese], rule: { minimum: 0, maximum: 3 } });
const pizza = await store.product(28, {
  name: 'Pizza',
  options: [toppings],
  modifiers: [
    { tag: 'small', name: '32 cm', price: 30 },
    { tag: 'large', name: '42 cm', price: 40 },
  ],
});
const promotion = (rule) =>
  store.product(0, {
    tag: 'promotion',
    promotionTag: 'multi_item_discount',
    rule: { delivery_type: 'all', minimum_item_count: 3, discount_type: 'percent', discount_value: 0.5, ...rule },
  });
const thirdMain = await promotion({ category_object_id: 'mains' });
const fiveOffPickup = await promotion({ delivery_type: 'collect', discount_type: 'value', discount_value: 5 });
const threeDays = {
  schedule_object_id: await store.schedule({ tag: 'dates', repeatInformation: { minimum: 1, maximum: 5 } }),
  repeat_information: [1, 2, 3].map((day) => ({ completion_time: 4e9 + day * 86_400 })),
  completionTime: 4e9 + 3 * 86_400,
};

const pickup = { deliveryType: 'collect' };
const at = (km) => ({ customerInfo: kmAway(km) });
const pizzaWithCheese = (modifier) => [
  row(pizza, 1, { uid: 'a', modifier }),
  row(cheese, 1, { uid: 'a', modifier: 0 }),
];
const value = (amount, more) => ({ discountType: 'value', value: amount, ...more });

// The rule, the rows, how the request differs, the promo code, the total and its delivery price.
const cases = [
  ['pickup has no delivery price and no minimum', [row(drink, 3)], pickup, null, 12.3, 0],
  ['table service has no delivery price', [row(dish)], { deliveryType: 'sitin' }, null, 20, 0],
  ['the near zone includes its edge', [row(dish)], at(3.04), null, 26, 6],
  ['the far zone', [row(dish, 3)], at(3.1), null, 69, 9],
  ['beyond the zones, at the edge of the range', [row(dish)], at(8), null, 32, 12],
  ['free delivery from the threshold', [row(dish, 5)], {}, null, 100, 0],
  ['a threshold that fractions meet exactly', [row(tart, 3), row(roast)], {}, null, 100, 0],
  ['a small rest', [row(drink, 25)], pickup, value(102.4), 0.1, 0],
  ['an option is priced by the tag of the size', pizzaWithCheese(1), pickup, null, 46, 0],
  ['an option without that size has its own price', pizzaWithCheese(0), pickup, null, 33, 0],
  [
    'amounts in the request are ignored',
    [row(dish, 1, { price: 1 })],
    { orderValue: 1, deliveryPrice: 0 },
    null,
    26,
    6,
  ],
  [
    'the promotion halves the cheapest of its category',
    [row(thirdMain), row(dish, 2), row(side), row(drink)],
    pickup,
    null,
    50.35,
    0,
  ],
  ['too few units for the promotion', [row(thirdMain), row(dish, 2), row(drink)], pickup, null, 44.1, 0],
  ['a promotion of a fixed amount', [row(fiveOffPickup), row(dish, 3)], pickup, null, 55, 0],
  ['a promotion for another kind of order', [row(fiveOffPickup), row(dish, 3)], {}, null, 66, 6],
  ['days multiply goods and delivery', [row(dish)], threeDays, null, 78, 18],
  ['the threshold counts all days, the promotion one', [row(thirdMain), row(dish, 3)], threeDays, null, 170, 0],
  ['a percent code is not rounded', [row(side), row(drink)], pickup, { value: 0.125 }, 14.525, 0],
  ['the threshold is met before the code', [row(dish, 5)], {}, value(15), 85, 0],
  ['a code for the delivery', [row(dish)], {}, { discountTarget: 'delivery', value: 0.5 }, 23, 6],
  ['a delivery code is not capped at the delivery', [row(dish)], {}, value(10, { discountTarget: 'delivery' }), 16, 6],
  ['a delivery code gives nothing on a pickup', [row(dish)], pickup, value(10, { discountTarget: 'delivery' }), 20, 0],
  ['a voucher spares the minimum, and nothing costs less than 0', [row(dish)], {}, value(50, { tag: 'voucher' }), 0, 0],
];

for (const [rule, rows, changes, code, total, deliveryPrice] of cases) {
  test(rule, async () => {
    const promo_code_object_id = code ? await redeemNewCode(customer, code) : '';
    const placed = await order(customer, store, rows, { ...changes, promo_code_object_id });
    await actAsStore(placed, 'cancel');
    const stored = await customer.get('Order', placed.objectId);
    assert.equal(Number((stored.orderValue + stored.deliveryPrice).toPrecision(14)), total);
    assert.equal(stored.deliveryPrice, deliveryPrice);
  });
}

test('a promotion is not earned by ordering more of the promotion itself', async () => {
  for (const rows of [[row(fiveOffPickup, 2)], [row(fiveOffPickup), row(fiveOffPickup)]]) {
    await refused(order(customer, store, [...rows, row(dish)], pickup), 'invalid_request');
  }
});

test('the stored lines carry size names and the promotion its discount', async () => {
  const placed = await order(customer, store, [row(thirdMain), row(dish, 3), ...pizzaWithCheese(1)], pickup);
  const { products } = await customer.get('Order', placed.objectId);
  assert.deepEqual(
    products.map(({ name, price, quantity }) => [name, price, quantity]),
    [
      ['Dish', 10, 1],
      ['Dish', 20, 3],
      ['Pizza | 42 cm', 40, 1],
      ['Dish', 6, 1],
    ],
  );
});

test('free delivery outside its hours is not given', async () => {
  const shop = await newStore();
  const never = await master.create('AvailabilityTimes', everyDay({ is_active: false }));
  const availabilityTimes = { __type: 'Pointer', className: 'AvailabilityTimes', objectId: never };
  await shop.product(0, { tag: 'free_delivery', availabilityTimes });
  const placed = await order(customer, shop, [row(await shop.product(20))]);
  assert.equal((await customer.get('Order', placed.objectId)).deliveryPrice, 6);
});

test('free delivery whose window lacks its start or its minutes is given as the menu shows it', async () => {
  const shop = await newStore();
  const allDay = await master.create('AvailabilityTimes', everyDay({ is_active: true, stop: { hour: 24 } }));
  const availabilityTimes = { __type: 'Pointer', className: 'AvailabilityTimes', objectId: allDay };
  await shop.product(0, { tag: 'free_delivery', availabilityTimes });
  const placed = await order(customer, shop, [row(await shop.product(20))]);
  assert.equal((await customer.get('Order', placed.objectId)).deliveryPrice, 0);
});

test('a branch sells the menu of its source, free delivery included, which leaves a delivery code unused', async () => {
  const source = await newStore();
  const branch = await newStore({ misc: { stock_source: source.id } });
  await source.product(0, { tag: 'free_delivery' });
  const code = await redeemNewCode(customer, value(5, { discountTarget: 'delivery' }));
  const placed = await order(customer, branch, [row(await source.product(20))], { promo_code_object_id: code });
  const stored = await customer.get('Order', placed.objectId);
  assert.deepEqual([stored.orderValue, stored.deliveryPrice, stored.promoCode], [20, 0, undefined]);
  assert.equal((await master.get('PromoCodeRedeemed', code)).stock, 1);
});

test("a zone that names no price of its own charges the store's price, and one without a distance none", async () => {
  const shop = await newStore({
    deliveryInformation: {
      price: 7,
      minimum_order: 25,
      distance: 10,
      zones: [
        { distance: 6, price: 9 },
        { price: 4 },
        { distance: null, price: 4 },
        { distance: '3', minimum_order: 40 },
        { distance: 8, price: null, minimum_order: 60 },
      ],
    },
  });
  const unit = await shop.product(1);
  // How far the customer lives, and the minimum order and delivery price that the store then asks.
  const terms = [
    [2, 40, 7],
    [4.5, 25, 9],
    [7, 60, 7],
    [9, 25, 7],
  ];
  for (const [km, minimum, deliveryPrice] of terms) {
    await refused(order(customer, shop, [row(unit, minimum - 1)], at(km)), 'minimum_order_not_met');
    const placed = await order(customer, shop, [row(unit, minimum)], at(km));
    await actAsStore(placed, 'cancel');
    assert.equal((await customer.get('Order', placed.objectId)).deliveryPrice, deliveryPrice, `${km} km`);
  }
});
