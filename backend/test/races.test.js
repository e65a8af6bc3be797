// Bursts of requests that all arrive at once, half through each server process of the instance: nothing is sold,
// spent or given back twice, nothing falls below zero, and no write that was answered is lost.

import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import { test } from 'node:test';
import { current } from '../demo/records.js';
import { RestClient } from '../rest_client.js';
import {
  config,
  master,
  newCode,
  newCustomer,
  newStore,
  order,
  redeemNewCode,
  row,
  state,
  stockOf,
} from './support.js';

const rounds = 3;
const limits = { timeout: 30_000 };

/** The address of each process's own API; an instance of one process serves both halves. */
const hosts = state.has('processes.json')
  ? JSON.parse(fs.readFileSync(state.path('processes.json'), 'utf8'))
  : [config.api.host];
const hostFor = (index) => hosts[index % hosts.length];
const masterKey = state.readKeys().masterKey;
const masters = [0, 1].map(
  (index) => new RestClient({ ...config.api, host: hostFor(index) }, { 'X-Parse-Master-Key': masterKey }),
);

/** The customer signed in on two phones, one served by each process. */
const phonesOf = (customer) =>
  [0, 1].map((index) =>
    Object.assign(
      new RestClient({ ...config.api, host: hostFor(index) }, { 'X-Parse-Session-Token': customer.user.sessionToken }),
      { user: customer.user },
    ),
  );

/** Sends every request of a burst at once; `send(index)` sends the request of that index. */
async function burst(count, send) {
  const settled = await Promise.allSettled(Array.from({ length: count }, (_, index) => send(index)));
  return {
    answers: settled.filter(({ status }) => status === 'fulfilled').map(({ value }) => value),
    refusals: settled.filter(({ status }) => status === 'rejected').map(({ reason }) => reason.message),
  };
}

/** Every refusal of a burst is one that a phone knows; a failure of the server itself is a fault. */
function assertRefusedOnlyWith(refusals, names) {
  for (const refusal of refusals) assert.ok(names.includes(refusal), `unexpected failure: ${refusal}`);
}

const customers = await Promise.all(Array.from({ length: 8 }, () => newCustomer()));

test('the last units of a dish go to as many buyers as there are units, for one day or several', limits, async () => {
  for (let round = 0; round < rounds; ++round) {
    for (const [stock, days] of [
      [3, 1],
      [5, 2],
      [1, 2],
    ]) {
      const store = await newStore();
      const dish = await store.product(30, { stock });
      const schedule = await store.schedule({ tag: 'dates', repeatInformation: { minimum: 1, maximum: 5 } });
      const forDays = {
        schedule_object_id: schedule,
        completionTime: 4e9 + (days - 1) * 86_400,
        repeat_information: Array.from({ length: days }, (_, day) => ({ completion_time: 4e9 + day * 86_400 })),
      };
      const { answers, refusals } = await burst(customers.length, (index) =>
        order(phonesOf(customers[index])[index % 2], store, [row(dish)], days > 1 ? forDays : {}),
      );
      const sold = Math.floor(stock / days);
      assertRefusedOnlyWith(refusals, ['product_not_available']);
      assert.equal(answers.length, sold, `${answers.length} orders placed for ${sold} to sell`);
      assert.equal(await stockOf('Product', dish), stock - sold * days);
      assert.equal((await master.find('Order', { storeObjectId: store.id })).length, sold);
    }
  }
});

test('a code with one use left is used once, by one order or by one customer', limits, async () => {
  const [customer] = customers;
  for (let round = 0; round < rounds; ++round) {
    const store = await newStore();
    const dish = await store.product(40);
    const code = await redeemNewCode(customer, { usesPerCustomer: 1 });
    const phones = phonesOf(customer);
    const withCode = { promo_code_object_id: code };
    const orders = await burst(4, (index) => order(phones[index % 2], store, [row(dish)], withCode));
    assertRefusedOnlyWith(orders.refusals, ['promo_code_not_available']);
    assert.equal(orders.answers.length, 1);
    assert.equal(await stockOf('PromoCodeRedeemed', code), 0);

    const typed = await newCode({ stock: 1 });
    const [definition] = await master.find('PromoCode', { code: typed });
    const redeems = await burst(customers.length, (index) =>
      phonesOf(customers[index])[index % 2].run('redeemPromoCode', { code: typed, device_id: randomUUID() }),
    );
    assertRefusedOnlyWith(redeems.refusals, ['out_of_stock']);
    assert.equal(redeems.answers.length, 1);
    assert.equal(await stockOf('PromoCode', definition.objectId), 0);
    const parent = { __type: 'Pointer', className: 'PromoCode', objectId: definition.objectId };
    assert.equal((await master.find('PromoCodeRedeemed', { parent })).length, 1);
  }
});

test('one loyalty card from two phones, its points spent once, and one redeem id redeemed once', limits, async () => {
  for (let round = 0; round < rounds; ++round) {
    const customer = await newCustomer();
    const phones = phonesOf(customer);
    const target = `race-${randomUUID()}`;
    const cards = await burst(4, (index) => phones[index % 2].run('addLoayltyCardForUser', { target }));
    assert.deepEqual(cards.refusals, []);
    assert.equal(new Set(cards.answers.map(({ objectId }) => objectId)).size, 1);
    const stored = await master.find('LoyaltyCardUser', { userObjectId: customer.user.objectId, target });
    assert.equal(stored.length, 1);

    const card = stored[0].objectId;
    // Not from the day that the demo's rewards start, which the demo's tests count.
    const reward = await master.create('Reward', {
      ...current,
      startDate: 1,
      name: 'Kawa',
      target,
      state: 'ready',
      stock: 10,
      price: 6,
    });
    const redeem = (phone, redemptionId) =>
      phone.run('redeemReward', { target, reward_object_id: reward, redemption_id: redemptionId });
    const pointsLeft = async () => (await master.get('LoyaltyCardUser', card)).points;

    await master.update('LoyaltyCardUser', card, { points: 10 });
    const spent = await burst(4, (index) => redeem(phones[index % 2], randomUUID()));
    assertRefusedOnlyWith(spent.refusals, ['not_enough_points']);
    assert.equal(spent.answers.length, 1);
    assert.equal(await pointsLeft(), 4);

    // With points for two rewards, and with points for the one alone, which the repeats must not be refused for.
    for (const [points, redeemed] of [
      [12, 2],
      [6, 3],
    ]) {
      await master.update('LoyaltyCardUser', card, { points });
      const redemptionId = randomUUID();
      const repeated = await burst(8, (index) => redeem(phones[index % 2], redemptionId));
      assert.deepEqual(repeated.refusals, []);
      assert.equal(new Set(repeated.answers.map(({ objectId }) => objectId)).size, 1);
      assert.equal(await pointsLeft(), points - 6);
      assert.equal((await master.find('RewardRedeemed', { userObjectId: customer.user.objectId })).length, redeemed);
      assert.equal(await stockOf('Reward', reward), 10 - redeemed);
    }
  }
});

const orderSteps = 'accept against cancel, two cancels, and the payment against the sweep each decide an order once';

test(orderSteps, limits, async () => {
  const store = await newStore();
  const act = (index, placed, action) => masters[index].run('actAsStore', { code: placed.objectId, action });
  const refusalsOfTheStore = (refusals) =>
    refusals.forEach((refusal) => assert.match(refusal, /^cannot (accept|cancel) an order of status [1-5]$/));
  for (let round = 0; round < rounds; ++round) {
    const [customer] = customers.slice(round % customers.length);
    const phones = phonesOf(customer);
    const dish = await store.product(30, { stock: 5 });

    const placed = await order(phones[0], store, [row(dish)]);
    const steps = await burst(2, (index) => act(index, placed, ['accept', 'cancel'][index]));
    refusalsOfTheStore(steps.refusals);
    const { status } = await master.get('Order', placed.objectId);
    assert.ok([1, 4].includes(status), `status ${status}`);
    assert.equal(await stockOf('Product', dish), status === 4 ? 5 : 4, `the stock once the order is at ${status}`);
    if (status === 1) await act(0, placed, 'cancel');

    const cancelled = await order(phones[1], store, [row(dish)]);
    const cancels = await burst(2, (index) => act(index, cancelled, 'cancel'));
    refusalsOfTheStore(cancels.refusals);
    assert.equal(cancels.answers.length, 1);
    assert.equal(await stockOf('Product', dish), 5);

    const unpaid = await order(phones[0], store, [row(dish)], { paymentMethod: 'online' });
    const { message: address } = await phones[0].run('getPaymentUrl', { crc: unpaid.objectId });
    await master.update('Order', unpaid.objectId, { orderTime: Math.floor(Date.now() / 1000) - 3600 });
    const [payment] = await Promise.all([
      fetch(`${address}/pay`, { method: 'POST', redirect: 'manual' }),
      // A customer's read of the codes sweeps that customer's abandoned orders.
      phones[1].find('PromoCodeRedeemed'),
    ]);
    const answered = payment.headers.get('location');
    assert.ok([config.payment.success_marker, config.payment.error_marker].includes(answered), answered);
    const wasPaid = answered === config.payment.success_marker;
    const left = await master.find('Order', { objectId: unpaid.objectId });
    assert.equal(left.length, wasPaid ? 1 : 0, `the payment answered ${answered}`);
    if (wasPaid) assert.deepEqual([left[0].status, left[0].paymentStatus], [0, 1]);
    assert.equal(await stockOf('Product', dish), wasPaid ? 4 : 5);
    // A payment reported again, for an order paid or removed, changes nothing.
    const again = await fetch(`${address}/pay`, { method: 'POST', redirect: 'manual' });
    assert.equal(again.headers.get('location'), config.payment.error_marker);
    assert.equal((await master.find('Order', { objectId: unpaid.objectId })).length, left.length);
    if (wasPaid) await act(1, unpaid, 'cancel');
  }
});

test('messages from the store and from both phones into one order are all kept', limits, async () => {
  const store = await newStore();
  const dish = await store.product(30);
  for (let round = 0; round < rounds; ++round) {
    const customer = customers[round];
    const phones = phonesOf(customer);
    const placed = await order(phones[0], store, [row(dish)]);
    const ids = [randomUUID(), randomUUID(), randomUUID(), randomUUID()];
    const texts = ['Już pieczemy', 'Kurier wyjechał'];
    const sends = [
      ...ids.map((id, index) => () =>
        phones[index % 2].run('sendMessageToOrder', {
          orderObjectId: placed.objectId,
          messageFromCustomer: { id, message: `Wiadomość ${index}` },
        }),
      ),
      ...texts.map((text, index) => () =>
        masters[index].run('actAsStore', { code: placed.objectId, action: 'message', text }),
      ),
      () => phones[1].run('storeMessageMarkAsSeen', { orderObjectId: placed.objectId }),
    ];
    const { refusals } = await burst(sends.length, (index) => sends[index]());
    assert.deepEqual(refusals, []);
    const { messageFromCustomer, messageFromStore } = await master.get('Order', placed.objectId);
    assert.deepEqual(messageFromCustomer.map(({ id }) => id).sort(), [...ids].sort());
    assert.deepEqual(messageFromStore.map(({ message }) => message).sort(), [...texts].sort());
  }
});

test('one order id sent again through both processes places one order', limits, async () => {
  const store = await newStore();
  for (let round = 0; round < rounds; ++round) {
    const customer = customers[round];
    const phones = phonesOf(customer);
    // Also the last unit, and the code's last use, which the repeats must not be refused for.
    for (const stock of [10, 1]) {
      const dish = await store.product(30, { stock });
      const once = {
        order_request_id: randomUUID(),
        paymentMethod: round % 2 ? 'online' : 'cash',
        ...(stock === 1 && { promo_code_object_id: await redeemNewCode(customer, { usesPerCustomer: 1 }) }),
      };
      const { answers, refusals } = await burst(4, (index) => order(phones[index % 2], store, [row(dish)], once));
      assert.deepEqual(refusals, []);
      // The repeat of an order whose answer was lost, sent once all is quiet.
      answers.push(await order(phones[round % 2], store, [row(dish)], once));
      assert.equal(new Set(answers.map((answer) => JSON.stringify(answer))).size, 1);
      assert.equal((await master.find('Order', { orderRequestId: once.order_request_id })).length, 1);
      assert.equal(await stockOf('Product', dish), stock - 1);
      await masters[round % 2].run('actAsStore', { code: answers[0].objectId, action: 'cancel' }).catch(() => {});
    }
  }
});

test('orders sent at once get pickup codes of their own at one store, while tables keep theirs', limits, async () => {
  for (let round = 0; round < rounds; ++round) {
    const store = await newStore();
    const dish = await store.product(30);
    // A code that no other order has, as each phone draws its own.
    const pickup = { deliveryType: 'collect', orderId: randomUUID().slice(0, 8) };
    const pickups = await burst(customers.length, (index) =>
      order(phonesOf(customers[index])[index % 2], store, [row(dish)], pickup),
    );
    assert.deepEqual(pickups.refusals, []);
    assert.equal(new Set(pickups.answers.map(({ orderId }) => orderId)).size, customers.length);
    const tables = await burst(2, (index) =>
      order(phonesOf(customers[index])[index], store, [row(dish)], { deliveryType: 'sitin', orderId: '7' }),
    );
    assert.deepEqual(
      tables.answers.map(({ orderId }) => orderId),
      ['7', '7'],
    );
  }
});
