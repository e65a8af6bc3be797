// Requests that the app never sends, from a customer who writes them by hand: each is refused, or stored only as far
// as the app could have sent it, and none of them holds up the server for anyone else.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { config, master, newCustomer, newStore, order, refused, row, stranger } from './support.js';

const forbidden = 119;
const day = 24 * 60 * 60;
const inDays = (count) => Math.floor(Date.now() / 1000) + count * day;

const [customer, other, heavy] = await Promise.all([newCustomer(), newCustomer(), newCustomer()]);
const store = await newStore();
const dish = await store.product(20);
const option = (price, more) => store.product(price, { tag: 'variant', ...more });
const [thin, thick, cheese, mushrooms, olives, garlic] = await Promise.all([
  option(0),
  option(2),
  option(4, { modifiers: [{ tag: 'large', price: 6 }] }),
  option(3),
  option(3.5),
  option(2.5),
]);
const group = (options, rule) => store.product(0, { tag: 'option', options, rule });
const dough = await group([thin, thick], { minimum: 1, maximum: 1 });
const toppings = await group([cheese, mushrooms, olives, garlic], { minimum: 0, maximum: 3 });
const sizes = [
  { tag: 'small', name: '32 cm', price: 28 },
  { tag: 'large', name: '42 cm', price: 38 },
];
const pizza = await store.product(28, { options: [dough, toppings], modifiers: sizes });
// The overlay lists the required filling first, and each group counts the cheese that it offers.
const extras = await group([cheese, mushrooms], { minimum: 0, maximum: 1 });
const filling = await group([cheese, olives], { minimum: 1, maximum: 1 });
const calzone = await store.product(30, { options: [extras, filling] });
const manyDays = await store.schedule({ tag: 'dates', repeatInformation: { minimum: 1, maximum: 40 } });

/** A pizza of the size at that place, with its options, as the product overlay puts them into the basket. */
const pizzaRows = (size, uid, ...options) => [
  row(pizza, 1, { uid, modifier: size }),
  ...options.map((id) => row(id, 1, { uid })),
];
const calzoneRows = (uid, ...options) => [row(calzone, 1, { uid }), ...options.map((id) => row(id, 1, { uid }))];
const pickup = (itemObjectId, more) => ({ deliveryType: 'collect', itemObjectId, ...more });

const bakery = await newStore({ completionType: { asap: false, today: false, schedule: true } });
const cake = await bakery.product(120);
const soonest = await bakery.schedule({ tag: 'date', completionOffset: 2 });

test("a basket that the app can make is taken, with each option at its size's price", async () => {
  const placed = await order(customer, store, [], pickup(pizzaRows(1, 'a', thick, cheese, garlic)));
  assert.equal((await customer.get('Order', placed.objectId)).orderValue, 38 + 2 + 6 + 2.5);
  const twoCalzones = [...calzoneRows('b', cheese, mushrooms), ...calzoneRows('c', cheese, cheese)];
  await order(customer, store, [], pickup(twoCalzones));
  // Each pizza is a row of its own, with a row for each of its options.
  const party = Array.from({ length: 150 }, (_, index) => pizzaRows(0, `p${index}`, thin, cheese, mushrooms, olives));
  await order(customer, store, [], pickup(party.flat()));
  await order(customer, bakery, [row(cake)], { schedule_object_id: soonest, completionTime: inDays(2) });
});

test('an order beyond what a basket or a picker can hold is refused', async () => {
  const days = (count) => Array.from({ length: count }, (_, index) => ({ completion_time: inDays(index + 1) }));
  const noted = (messages) => ({ messageFromCustomer: messages });
  const note = { message: 'Bez cebuli', tag: 'order_note', time: inDays(0) };
  const address = { street: 'Długa', phone_number: 48600100200, latitude: 0, longitude: 0.01 };
  const cases = [
    ['an option without its product', pickup([row(thick, 1, { uid: 'a' })]), 'invalid_request'],
    [
      "options under a small pizza's uid after a large one",
      pickup([...pizzaRows(0, 'small', thin), ...pizzaRows(1, 'large', thick), row(cheese, 1, { uid: 'small' })]),
      'invalid_request',
    ],
    ['an option of five units', pickup([...pizzaRows(0, 'a', thin), row(cheese, 5, { uid: 'a' })]), 'invalid_request'],
    ['the required dough left out', pickup(pizzaRows(1, 'a', cheese)), 'product_not_available'],
    ['two doughs where one is chosen', pickup(pizzaRows(1, 'a', thin, thick)), 'product_not_available'],
    ['a filling and two extras', pickup(calzoneRows('a', olives, cheese, mushrooms)), 'product_not_available'],
    [
      'four of three toppings',
      pickup(pizzaRows(1, 'a', thin, cheese, mushrooms, olives, garlic)),
      'product_not_available',
    ],
    [
      'a topping on a dish',
      pickup([row(dish, 1, { uid: 'a' }), row(cheese, 1, { uid: 'a' })]),
      'product_not_available',
    ],
    ['a row of 1,000 units', pickup([row(dish, 1000)]), 'invalid_request'],
    [
      '32 days of a schedule that allows 40',
      { schedule_object_id: manyDays, repeat_information: days(32), completionTime: inDays(32) },
      'invalid_request',
    ],
    ['a completion time past any date', { completionTime: 1e300 }, 'invalid_request'],
    ['a day of 1970', { schedule_object_id: manyDays, completionTime: day }, 'completion_time_passed'],
    [
      'a repeat day of 1970',
      { schedule_object_id: manyDays, repeat_information: [{ completion_time: day }], completionTime: inDays(1) },
      'completion_time_passed',
    ],
    ['a scheduled order with no time', { schedule_object_id: manyDays }, 'invalid_request'],
    [
      'an address line of 1,001 characters',
      { customerInfo: { ...address, notes: 'x'.repeat(1001) } },
      'invalid_request',
    ],
    ['an address with a record inside it', { customerInfo: { ...address, more: { notes: 'x' } } }, 'invalid_request'],
    ['a note of 1,001 characters', noted([{ ...note, message: 'x'.repeat(1001) }]), 'invalid_request'],
    ["a note in the store's voice", noted([{ ...note, tag: 'important_message' }]), 'invalid_request'],
    ['eleven opening messages', noted(Array(11).fill(note)), 'invalid_request'],
    ['a table number that is no number', { deliveryType: 'sitin', orderId: 'Stolik 7' }, 'invalid_request'],
  ];
  for (const [name, changes, refusal] of cases) {
    await assert.rejects(order(customer, store, [row(dish)], changes), { message: refusal }, name);
  }

  const timeOfDay = { completionTime: inDays(0) + 3600 };
  const completions = [
    ['as soon as possible', {}],
    ["today's schedule", { schedule_object_id: config.order_schedule_today_object_id, ...timeOfDay }],
  ];
  for (const [name, changes] of completions) {
    await assert.rejects(order(customer, bakery, [row(cake)], changes), { message: 'schedule_not_available' }, name);
  }
});

test("an order of 20,000 rows is refused at once, and another customer's request is answered meanwhile", async () => {
  const rows = [row(pizza, 1, { uid: 'a', modifier: 0 }), ...Array(19_998).fill(row(cheese, 1, { uid: 'b' }))];
  const [refusal, times] = await Promise.allSettled([
    order(heavy, store, [...rows, row('unknown')], { deliveryType: 'collect' }),
    other.run('getAvailableDeliveryTimesForScheduledOrder', { store_object_id: store.id }),
  ]);
  assert.equal(refusal.reason?.message, 'invalid_request');
  assert.ok(Array.isArray(times.value), times.reason);
});

test('an order keeps only what the customer chooses', async () => {
  const placeWith = async (changes) => {
    const { objectId } = await order(other, store, [row(dish)], changes);
    return master.get('Order', objectId);
  };
  const paid = { message: 'Zamówienie opłacone, nie pobierać gotówki.', tag: 'important_message', time: 1 };
  assert.deepEqual((await placeWith({ messageFromStore: [paid] })).messageFromStore, []);

  const courier = { delivery_provider_name: 'Kurier', delivery_provider_phone_number: '48000', drop_time: 5 };
  assert.deepEqual((await placeWith({ deliveryInformation: courier })).deliveryInformation, { drop_time: 5 });

  assert.match((await placeWith({ orderId: 'x'.repeat(100) })).orderId, /^[1-9][0-9]{3}$/);
});

test("a message, a thread and a device's records stay within what the app writes", async () => {
  const { objectId } = await order(other, store, [row(dish)]);
  const send = (fields) =>
    other.run('sendMessageToOrder', { orderObjectId: objectId, messageFromCustomer: { tag: 'message', ...fields } });
  await refused(send({ message: 'x'.repeat(1001) }), 'invalid_request');
  await refused(send({ message: 'Płatność przyjęta', tag: 'important_message' }), 'invalid_request');
  const full = Array(300).fill({ message: 'Halo', tag: 'message', time: 1, seen: false });
  await master.update('Order', objectId, { messageFromCustomer: full });
  await refused(send({ message: 'Halo' }), 'too_many_messages');

  const device = await other.create('Device', { deviceId: 'one', pushTags: ['promotion'] });
  const tags = (count, length = 10) => Array.from({ length: count }, (_, index) => String(index).padEnd(length, '_'));
  const calls = [
    ['updatePushTags', { device_object_id: device, add_tags: tags(1001) }],
    ['updatePushTags', { device_object_id: device, add_tags: tags(1, 257) }],
    ['updatePushTags', { device_object_id: device, remove_tags: tags(1001) }],
  ];
  for (const [name, data] of calls) await refused(other.run(name, data), 'invalid_request');
  await other.run('updatePushTags', { device_object_id: device, add_tags: tags(999) });
  const beyond = other.run('updatePushTags', { device_object_id: device, add_tags: ['one', 'more'] });
  await refused(beyond, 'invalid_request');

  const writes = [
    () => other.create('Device', { deviceId: 'two', pushTags: tags(1001) }),
    () => other.create('Device', { deviceId: 'x'.repeat(257) }),
    () => other.update('Device', device, { deviceName: 'x'.repeat(257) }),
    () => other.update('Device', device, { pushTags: { __op: 'AddUnique', objects: tags(1001, 12) } }),
    () => other.create('UserActivity', { pushToken: 'x'.repeat(257) }),
  ];
  for (const write of writes) await refused(write(), forbidden);
  assert.equal((await other.get('Device', device)).pushTags.length, 1000);
});

test("an account and a crash report hold only what the app writes", async () => {
  const long = 'x'.repeat(1001);
  const favourite = { objectId: store.id, imageUrl: 'https://example.test/logo.png', name: 'Pizzeria' };
  const consent = { name: 'Marketing', tag: 'marketing', isAccepted: true, time: 1 };
  const address = { city: 'Kraków', street: 'Długa', building_number: '1', phone_number: '48600100200' };
  const calls = [
    ['setUserDisplayName', { displayName: long }],
    ['setUserPreferences', { preferences: { diet: Array(101).fill('vegan') } }],
    ['setUserPreferences', { preferences: { diet: [long] } }],
    ['setUserPreferences', { preferences: { diet: { vegan: true } } }],
    ['setUserFavoriteStore', { favoriteStore: Array(1001).fill(favourite) }],
    ['setUserFavoriteStore', { favoriteStore: [{ ...favourite, name: long }] }],
    ['setUserPrimaryDeliveryAddress', { address: { ...address, notes: long }, agreements: [] }],
    ['setUserPrimaryDeliveryAddress', { address: { ...address, more: { notes: 'x' } }, agreements: [] }],
    ['setUserAgreements', { agreements: Array(101).fill(consent) }],
    ['setUserAgreements', { agreements: [{ ...consent, name: long }] }],
    [
      'setUsernameAndPassword',
      { username: `${'x'.repeat(250)}@example.test`, password: 'dobre hasło', agreements: [] },
    ],
    ['setUsernameAndPassword', { username: 'ola@example.test', password: long, agreements: [] }],
  ];
  for (const [name, data] of calls) await refused(heavy.run(name, data), 'invalid_request');
  await heavy.run('setUserFavoriteStore', { favoriteStore: Array(1000).fill(favourite) });
  await heavy.run('setUserPreferences', { preferences: { diet: ['vegan', 'gluten_free'] } });

  const report = { app_version: '2.4.8', error: '{}', custom_data: 'vantu app', log: ['time: … | nav | store'] };
  const reports = [
    { ...report, error: 'x'.repeat(100_001) },
    { ...report, log: Array(5001).fill('line') },
    { ...report, log: [long] },
    { ...report, custom_data: 'x'.repeat(257) },
  ];
  for (const fields of reports) await refused(stranger.create('CrashLog', { ...fields, appName: 'user' }), forbidden);
  await stranger.create('CrashLog', { ...report, log: Array(5000).fill('line'), appName: 'user' });
});
