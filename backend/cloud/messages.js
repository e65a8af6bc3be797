// The message thread of an order.

import { asMaster, defineForCustomer, done, expect, inTurn, isText } from './common.js';
import { ownOrder } from './order_state.js';
import { now } from './time.js';

/** A new, unseen message from what a request gave. */
export function readMessage(given) {
  return {
    message: expect(given?.message, isText),
    tag: expect(given.tag ?? 'message', isText),
    time: expect(given.time ?? now(), Number.isFinite),
    seen: false,
  };
}

export function appendMessage(order, thread, message) {
  order.set(thread, [...order.get(thread), message]);
}

export function defineMessageFunctions() {
  defineForCustomer('sendMessageToOrder', ({ orderObjectId, messageFromCustomer }, user) =>
    inTurn(async () => {
      const order = await ownOrder(orderObjectId, user);
      appendMessage(order, 'messageFromCustomer', readMessage(messageFromCustomer));
      await order.save(null, asMaster);
      return done;
    }),
  );

  defineForCustomer('storeMessageMarkAsSeen', ({ orderObjectId }, user) =>
    inTurn(async () => {
      const order = await ownOrder(orderObjectId, user);
      const messageFromStore = order.get('messageFromStore').map((message) => ({ ...message, seen: true }));
      await order.save({ messageFromStore }, asMaster);
      return done;
    }),
  );
}
