// A server process that dies in the middle of "order", at each of its writes in turn, leaves the books whole: no stock
// held and no code spent by an order that was never stored. It runs on an instance of its own, which it stops at will.

import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { current, geoPoint } from '../demo/records.js';
import { openDaily } from '../demo/store_builder.js';
import { State } from '../instance/state.js';
import { masterClient, RestClient } from '../rest_client.js';
import { backend } from './command_line.js';
import { orderRequest, percentCode, row } from './requests.js';

const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'fuvo-crash-'));
const state = new State(directory);
// "order" with a limited dish and a promo code writes the dish's stock, the code's use and the order.
const writesOfAnOrder = 3;

after(async () => {
  await backend(directory, 'stop');
  fs.rmSync(directory, { recursive: true, force: true });
});

/** Starts the instance again, set to die at that write of its own when one is given. */
async function restart(stopAtWrite) {
  await backend(directory, 'stop');
  if (stopAtWrite) process.env.FUVO_STOP_AT_WRITE = String(stopAtWrite);
  else delete process.env.FUVO_STOP_AT_WRITE;
  const { exitCode, output } = await backend(directory, 'start');
  assert.equal(exitCode, 0, output);
  return state.readConfig().api;
}

async function setUp(api) {
  const master = masterClient(state);
  const store = await master.create('Store', {
    name: 'Awaria',
    isActive: true,
    isOpen: true,
    isVerified: true,
    location: geoPoint(0, 0),
    openingHours: openDaily(0, 24),
    deliveryType: { collect: true },
    paymentMethod: { cash: true },
  });
  const dish = await master.create('Product', {
    ...current,
    storeObjectId: store,
    name: 'Pierogi',
    tag: 'product',
    status: 0,
    stock: 3,
    price: 25,
  });
  const code = randomUUID();
  await master.create('PromoCode', percentCode(code, { expirationDate: current.expirationDate }));

  const username = `${randomUUID()}@example.com`;
  const password = randomUUID();
  const stranger = new RestClient(api);
  await stranger.run('registerUser', { username, email: username, password, temporaryUsername: true });
  const { sessionToken, objectId: userId } = await stranger.request('POST', '/login', { username, password });
  const asCustomer = (api) => new RestClient(api, { 'X-Parse-Session-Token': sessionToken });
  await asCustomer(api).run('redeemPromoCode', { code, device_id: randomUUID() });
  const [redeemed] = await asCustomer(api).find('PromoCodeRedeemed');
  return { store, dish, redeemed: redeemed.objectId, userId, asCustomer };
}

const limits = { timeout: 120_000 };

const title = 'a server that dies at any write of "order" leaves the stock, the code and the orders as they were';

test(title, limits, async () => {
  const books = await setUp(await restart());
  const placeOrder = (api) =>
    books.asCustomer(api).run(
      'order',
      orderRequest({
        storeObjectId: books.store,
        deliveryType: 'collect',
        itemObjectId: [row(books.dish, 2)],
        promo_code_object_id: books.redeemed,
      }),
    );
  const held = async () => {
    const master = masterClient(state);
    return {
      stock: (await master.get('Product', books.dish)).stock,
      uses: (await master.get('PromoCodeRedeemed', books.redeemed)).stock,
      orders: (await master.find('Order', { customerObjectId: books.userId })).length,
    };
  };

  // Each start is set to die at the next write; reading the books writes nothing.
  let api = await restart(1);
  for (let write = 1; write <= writesOfAnOrder; ++write) {
    await assert.rejects(placeOrder(api), `the server outlived write ${write}`);
    api = await restart(write + 1);
    assert.deepEqual(await held(), { stock: 3, uses: 1, orders: 0 }, `after dying at write ${write}`);
  }
  await placeOrder(api);
  assert.deepEqual(await held(), { stock: 1, uses: 0, orders: 1 });
});
