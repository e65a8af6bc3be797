// The message thread of an order.

import { defineForCustomer, done, expect, refuse } from './common.js';
import { changesOf, inTransaction, lockRecord, updateRecord } from './database.js';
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
function sendMessage(order, given) {
  const message = readMessage(given);
  if (given.id != null) message.id = expect(given.id, isId);
  return changeThreads(order, (current) => {
    const sent = message.id && current.get('messageFromCustomer').find((entry) => entry?.id === message.id);
    if (sent) return { ...done, messageFromCustomer: sent };
    if (current.get('messageFromCustomer').length >= bounds.thread) refuse('too_many_messages');
    appendMessage(current, 'messageFromCustomer', message);
    return { ...done, messageFromCustomer: message };
  });
}

/**
 * A thread is stored whole, so `change` works on the order as it stands with its row held, and a message written
 * meanwhile by the store, the customer or another process is kept.
 */
function changeThreads(order, change) {
  return inTransaction(async (t) => {
    const current = (await lockRecord(t, 'Order', order.id)) ?? refuse('order_not_found');
    const answer = change(current);
    await updateRecord(t, 'Order', current.id, changesOf(current));
    return answer;
  });
}

export function defineMessageFunctions() {
  defineForCustomer('sendMessageToOrder', async ({ orderObjectId, messageFromCustomer }, user) =>
    sendMessage(await ownOrder(orderObjectId, user), messageFromCustomer),
  );

  defineForCustomer('storeMessageMarkAsSeen', async ({ orderObjectId }, user) =>
    changeThreads(await ownOrder(orderObjectId, user), (current) => {
      current.set('messageFromStore', current.get('messageFromStore').map((message) => ({ ...message, seen: true })));
      return done;
    }),
  );
}
