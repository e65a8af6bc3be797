// The message thread of an order.

import { asMaster, defineForCustomer, done, expect, inTurn, refuse } from './common.js';
import { ownOrder } from './order_state.js';
import { bounds, isName, isTextUpTo, isTime } from './request_bounds.js';
import { now } from './time.js';

/** What the app's customer writes: a note with the order, haste, a table or room, a message, or a request to cancel. */
const customerTags = ['order_note', 'asap', 'table_number', 'room_number', 'message', 'cancel', 'cancel_cancel'];

/** A new, unseen message from what a request gave. */
export function readMessage(given) {
  return {
    message: expect(given?.message, isTextUpTo(bounds.text)),
    tag: expect(given.tag ?? 'message', (tag) => customerTags.includes(tag)),
    time: expect(given.time ?? now(), isTime),
    seen: false,
  };
}

export function appendMessage(order, thread, message) {
  order.set(thread, [...order.get(thread), message]);
}

const isId = (value) => isName(value) && value !== '';

/**
 * The app gives each message that the customer writes an id, and sends it again under that id when an answer was
 * lost. So a message with an id is kept once, and a repeat gets the first back. One without an id is always new.
 */
async function sendMessage(order, given) {
  const message = readMessage(given);
  if (given.id != null) message.id = expect(given.id, isId);
  const thread = order.get('messageFromCustomer');
  const sent = message.id && thread.find((entry) => entry?.id === message.id);
  if (sent) return { ...done, messageFromCustomer: sent };
  if (thread.length >= bounds.thread) refuse('too_many_messages');
  appendMessage(order, 'messageFromCustomer', message);
  await order.save(null, asMaster);
  return { ...done, messageFromCustomer: message };
}

export function defineMessageFunctions() {
  defineForCustomer('sendMessageToOrder', ({ orderObjectId, messageFromCustomer }, user) =>
    inTurn(async () => sendMessage(await ownOrder(orderObjectId, user), messageFromCustomer)),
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
