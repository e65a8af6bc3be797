// The store's side of an order, played from the command line with the master key.

import { asMaster, expect, findById, isText, refuse, where } from './common.js';
import { changesOf, inTransaction, lockRecord, updateRecord, write } from './database.js';
import { earnPoints } from './loyalty.js';
import { appendMessage, readMessage } from './messages.js';
import { inProgress, PaymentStatus, returnHoldings, Status } from './order_state.js';
import { totalOf } from './pricing.js';
import { now } from './time.js';

const defaultWaitingSeconds = 30 * 60;
const courier = { id: 'couriers', name: 'Rowerowi Kurierzy', phoneNumber: '48120000099' };

const devicesOf = (order) =>
  where('Device', { userObjectId: order.get('customerObjectId') })
    .descending('updatedAt')
    .find(asMaster);

const counters = new Set(['orderCollected', 'orderNotCollected']);

/** Counts on the customer's newest device, in the step's transaction `t`. */
async function countOnDevice(t, order, counter) {
  if (!counters.has(counter)) throw new Error(`no counter ${counter}`);
  await write(
    t,
    `UPDATE "Device" SET "${counter}" = COALESCE("${counter}", 0) + 1, "updatedAt" = now() WHERE "objectId" =
       (SELECT "objectId" FROM "Device" WHERE "userObjectId" = $1 ORDER BY "updatedAt" DESC LIMIT 1)`,
    [order.get('customerObjectId')],
  );
}

function addDeliveryInformation(order, fields) {
  order.set('deliveryInformation', { ...order.get('deliveryInformation'), ...fields });
}

function accept({ order, store }) {
  const isDelivery = order.get('deliveryType') === 'delivery';
  if (!order.get('completionTime')) {
    const time =
      now() + (store.get(isDelivery ? 'deliveryWaitingTime' : 'collectWaitingTime') ?? defaultWaitingSeconds);
    order.set('completionTime', time);
    addDeliveryInformation(order, { drop_time: time });
  }
  if (isDelivery) {
    order.set('deliveryProviderObjectId', courier.id);
    addDeliveryInformation(order, {
      delivery_provider_name: courier.name,
      delivery_provider_phone_number: courier.phoneNumber,
    });
  }
  order.set('status', Status.preparing);
  return 'Zamówienie zostało przyjęte.';
}

function ready(step) {
  const { order } = step;
  if (order.get('status') === Status.placed) accept(step);
  order.set('status', Status.ready);
  return order.get('deliveryType') === 'delivery' ? 'Zamówienie jest w drodze.' : 'Zamówienie jest gotowe.';
}

async function complete({ t, order }) {
  order.set({ status: Status.completed, completionTime: now() });
  await earnPoints(t, order.get('customerObjectId'), totalOf(order));
  await countOnDevice(t, order, 'orderCollected');
  return 'Zamówienie odebrane. Smacznego!';
}

async function cancel({ t, order }) {
  if (order.get('status') === Status.ready) await countOnDevice(t, order, 'orderNotCollected');
  const isPaid = order.get('paymentStatus') === PaymentStatus.paid;
  order.set({ status: isPaid ? Status.refunded : Status.cancelled, completionTime: now() });
  await returnHoldings(t, order.attributes);
  return isPaid ? 'Zamówienie zostało anulowane, płatność zwrócona.' : 'Zamówienie zostało anulowane.';
}

function message({ order }, text) {
  if (!text) refuse('the message is empty');
  appendMessage(order, 'messageFromStore', readMessage({ message: text }));
  return text;
}

/**
 * `apply` changes the order in memory, writes whatever else the step changes in the transaction `t` and gives the text
 * of the push; `from` lists the statuses that allow it.
 */
const actions = new Map([
  ['accept', { apply: accept, from: [Status.placed] }],
  ['ready', { apply: ready, from: [Status.placed, Status.preparing] }],
  ['complete', { apply: complete, from: inProgress }],
  ['cancel', { apply: cancel, from: inProgress }],
  ['message', { apply: message, from: [...inProgress, Status.completed, Status.cancelled, Status.refunded] }],
]);

const namesShown = 5;
const isStoreId = (value) => value === undefined || (isText(value) && value !== '');

/**
 * The order that a store's command names: exactly by its objectId, or by its code among the orders in progress of the
 * store that the command names, as a store's own panel sees its own orders alone. Tables share their numbers, so a
 * code that several such orders hold is refused with their ids, each of which names one.
 */
async function findOrder(code, storeId) {
  const own = storeId === undefined ? {} : { storeObjectId: storeId };
  const order = await findById('Order', code, own);
  if (order) return order;
  if (storeId === undefined) refuse(`no order has the id ${code}; name its store to use a code`);
  const holders = await where('Order', { ...own, orderId: code })
    .containedIn('status', inProgress)
    .descending('createdAt')
    .limit(namesShown)
    .find(asMaster);
  if (holders.length > 1) {
    refuse(`orders ${holders.map(({ id }) => id).join(', ')} of ${storeId} have the code ${code}; name one by its id`);
  }
  return holders[0] ?? refuse(`no order of ${storeId} in progress has the code ${code}`);
}

/**
 * The step holds the order's row from its check to its last write, so that another step, a payment or the sweep acts
 * on it before or after, never in between.
 */
function applyLocked(found, action, name, text, store) {
  return inTransaction(async (t) => {
    const order = (await lockRecord(t, 'Order', found.id)) ?? refuse(`no order has the code ${found.get('orderId')}`);
    if (!action.from.includes(order.get('status'))) refuse(`cannot ${name} an order of status ${order.get('status')}`);
    const notice = await action.apply({ t, order, store }, text);
    await updateRecord(t, 'Order', order.id, changesOf(order));
    return { order, notice };
  });
}

async function act({ code, store: storeId, action: name, text }, push) {
  const action = actions.get(name) ?? refuse(`unknown action ${name}; use ${[...actions.keys()].join(', ')}`);
  const found = await findOrder(expect(code, isText), expect(storeId, isStoreId));
  const store = await found.get('store').fetch(asMaster);
  const { order, notice } = await applyLocked(found, action, name, text, store);

  const data = { objectId: order.id, orderId: order.get('orderId'), status: order.get('status') };
  for (const device of await devicesOf(order)) push.notify(device.get('oneSignalPushId'), { message: notice, data });
  return { ...data, message: notice };
}

export function defineStoreActions(push) {
  Parse.Cloud.define('actAsStore', ({ params }) => act(params, push), { requireMaster: true });
}
