import assert from 'node:assert/strict';
import { test } from 'node:test';
import { newCustomer, newStore, order, refused, row } from './support.js';

const store = await newStore();
const dish = await store.product(43);

test('a message is kept once per id, and one without an id each time it is sent', async () => {
  const customer = await newCustomer();
  const { objectId } = await order(customer, store, [row(dish)]);
  const send = (message) =>
    customer.run('sendMessageToOrder', {
      orderObjectId: objectId,
      messageFromCustomer: { tag: 'message', ...message },
    });

  const first = await send({ message: 'Kod do bramy: 12', time: 5, id: 'A1' });
  assert.deepEqual(await send({ message: 'Kod do bramy: 12', time: 9, id: 'A1' }), first);
  await send({ message: 'Kod do bramy: 12', time: 9, id: 'B2' });
  await send({ message: 'Dzięki', time: 10 });
  await send({ message: 'Dzięki', time: 10, id: null });

  const { messageFromCustomer: thread } = await customer.get('Order', objectId);
  assert.deepEqual(
    thread.map(({ message, time, id }) => [message, time, id]),
    [
      ['Kod do bramy: 12', 5, 'A1'],
      ['Kod do bramy: 12', 9, 'B2'],
      ['Dzięki', 10, undefined],
      ['Dzięki', 10, undefined],
    ],
  );
  assert.deepEqual(first.messageFromCustomer, thread[0]);
  for (const id of [7, '']) await refused(send({ message: 'Halo', id }), 'invalid_request');
});
