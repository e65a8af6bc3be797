// The function "order". It trusts the request for the customer's choices and for no amount.

import { randomInt } from 'node:crypto';
import { takesOrders } from './availability.js';
import { asMaster, expect, findById, isRecord, isText, refuse, where } from './common.js';
import { inTransaction, insertRecord, LockSpace, lockFor, run } from './database.js';
import { readMessage } from './messages.js';
import { basketRows, offersFreeDelivery, orderProducts, readLines, stockNeeded } from './order_lines.js';
import { inProgress, PaymentStatus, Status, takeHoldings, unfinished } from './order_state.js';
import { codeFits, deliveryTerms, priceOrder } from './pricing.js';
import { bounds, isFormRecord, isListUpTo, isName, isTime } from './request_bounds.js';
import { completionsOf, hasPassed, isDayOver } from './schedules.js';
import { now } from './time.js';

const maxOrdersInProgressPerStore = 5;
const maxUnpaidOrders = 5;
const codeDraws = 20;
const maxRequestIdLength = 64;

const isPoint = (value) => Number.isFinite(value.latitude) && Number.isFinite(value.longitude);
const isRepeatDay = (day) => isTime(day?.completion_time);
const offers = (flags, name) => isText(name) && flags?.[name] === true;
/** `count(storeId, statuses)` counts the customer's orders of those statuses, at that store unless it is undefined. */
async function checkLimits(count, storeId) {
  if ((await count(storeId, inProgress)) >= maxOrdersInProgressPerStore) refuse('too_many_orders');
  if ((await count(undefined, [Status.awaitingPayment])) >= maxUnpaidOrders) refuse('too_many_codes_generated');
}

const countWithQuery = (user) => (storeId, statuses) =>
  where('Order', { customerObjectId: user.id, ...(storeId && { storeObjectId: storeId }) })
    .containedIn('status', statuses)
    .count(asMaster);

const countInTransaction = (t, user) => async (storeId, statuses) => {
  const [{ count }] = await run(
    t,
    `SELECT count(*)::int AS count FROM "Order"
     WHERE "customerObjectId" = $1 AND ($2::text IS NULL OR "storeObjectId" = $2) AND status = ANY($3)`,
    [user.id, storeId ?? null, statuses],
  );
  return count;
};

/** The delivery terms for the customer's address; undefined when the order is not delivered. */
async function readDelivery(store, { deliveryType, customerInfo }) {
  if (!offers(store.deliveryType, deliveryType)) refuse('delivery_not_available');
  if (deliveryType !== 'delivery') return undefined;
  const terms = deliveryTerms(store, expect(customerInfo, isPoint));
  if (!terms || store.hasCourier === false) refuse('delivery_not_available');
  return (await offersFreeDelivery(store)) ? { ...terms, price: 0 } : terms;
}

/**
 * The checkout offers the kinds of completion that the store's terms name: today's schedule for "today", the store's
 * own for "schedule", and none for "asap". It lets an order go without a date unless the store takes only scheduled
 * ones, and its pickers offer no date whose day is over.
 */
function checkCompletion(store, schedule, completionTime, days) {
  const offered = completionsOf(store);
  if (!schedule) {
    if (offered.length === 1 && offered[0] === 'schedule') refuse('schedule_not_available');
    return;
  }
  const kind = schedule.get('storeObjectId') === store.objectId ? 'schedule' : 'today';
  if (!offered.includes(kind)) refuse('schedule_not_available');
  if (!(completionTime > 0)) refuse('invalid_request');
  const times = [completionTime, ...days.map(({ completion_time }) => completion_time)];
  if (times.some((time) => isDayOver(time))) refuse('completion_time_passed');
}

async function readSchedule(store, { schedule_object_id: id, repeat_information: days = [] }, completionTime) {
  const schedule = id ? await findById('OrderSchedule', id, { isActive: true }) : undefined;
  const isOffered = schedule?.get('tag') === 'today' || schedule?.get('storeObjectId') === store.objectId;
  if (id && !(isOffered && schedule.get('expirationDate') > now())) refuse('schedule_not_available');
  const maximumDays = schedule?.get('repeatInformation')?.maximum ?? 0;
  if (expect(days, isListUpTo(bounds.days, isRepeatDay)).length > maximumDays) refuse('schedule_not_available');
  checkCompletion(store, schedule, completionTime, days);
  return { schedule, repeatInformation: days.map(({ completion_time }) => ({ completion_time })) };
}

async function readRedeemedCode(id, user) {
  if (!id) return undefined;
  const redeemed = await findById('PromoCodeRedeemed', id, { userObjectId: user.id });
  if (!(redeemed?.get('stock') > 0)) refuse('promo_code_not_available');
  await redeemed.get('parent').fetch(asMaster);
  return redeemed;
}

const isPickupCode = (code) => /^[1-9][0-9]{3}$/.test(code);
const isTableNumber = (code) => /^[0-9]{1,9}$/.test(code);
const isRoomNumber = (code) => isName(code) && code.trim() !== '';

/** The request's code: a table's number, a room's, or the app's four digits of a pickup code, else one drawn. */
function givenCode({ orderId, deliveryType }) {
  const code = expect(orderId, isText);
  if (deliveryType === 'sitin') return expect(code, isTableNumber);
  if (deliveryType === 'room') return expect(code, isRoomNumber);
  return isPickupCode(code) ? code : String(randomInt(1000, 10000));
}

const isPickup = (deliveryType) => ['delivery', 'collect'].includes(deliveryType);

/**
 * Table and room numbers stay as they are; a pickup code is drawn again while another live order of the store has it.
 * The store's lock holds until the order is stored, so that two orders drawn at once cannot take one code.
 */
async function orderCode(t, storeId, { orderId, deliveryType }) {
  let code = givenCode({ orderId, deliveryType });
  if (!isPickup(deliveryType)) return code;
  await lockFor(t, LockSpace.pickupCode, storeId);
  const isTaken = async (candidate) =>
    (
      await run(
        t,
        'SELECT 1 FROM "Order" WHERE "storeObjectId" = $1 AND "orderId" = $2 AND status = ANY($3) LIMIT 1',
        [storeId, candidate, unfinished],
      )
    ).length > 0;
  for (let draw = 0; draw < codeDraws && (await isTaken(code)); ++draw) code = String(randomInt(1000, 10000));
  return code;
}

/** The checkout's times and distance; the delivery provider's fields are written by the server alone. */
const customerDeliveryFields = ['distance', 'drop_time', 'pickup_time', 'possible_pickup_time', 'delivery_duration'];

function readDeliveryInformation(given) {
  expect(given, isRecord);
  const fields = customerDeliveryFields.filter((name) => given[name] !== undefined);
  return Object.fromEntries(fields.map((name) => [name, expect(given[name], Number.isFinite)]));
}

/** The fields that are stored as the customer gave them. The store's side of the thread is the server's to write. */
function customerFields(request) {
  const { completionTime = 0, deliveryInformation = {}, platform = '', messageFromCustomer = [] } = request;
  return {
    customerInfo: expect(request.customerInfo, isFormRecord),
    completionTime: expect(completionTime, isTime),
    deliveryInformation: readDeliveryInformation(deliveryInformation),
    messageFromCustomer: expect(messageFromCustomer, isListUpTo(bounds.openingMessages, isRecord)).map(readMessage),
    messageFromStore: [],
    platform: expect(platform, isName),
  };
}

const isRequestId = (value) => isText(value) && value.length >= 1 && value.length <= maxRequestIdLength;

/** The answer that "order" gave for the order. */
const answerOf = (order) => ({ objectId: order.id, orderId: order.get('orderId'), status: order.get('status') });

/** The order that the customer placed under the phone's id for it; undefined when there is none. */
const orderOfRequest = (user, orderRequestId) =>
  where('Order', { customerObjectId: user.id, orderRequestId }).first(asMaster);

/**
 * Places the order in one transaction: the stock, the code's use and the order itself are stored together or not at
 * all. The customer's orders are counted again under the customer's lock, so that orders sent at once cannot pass
 * the limits together. `fields` are the order's fields but its code.
 */
function storeOrder(request, user, fields) {
  return inTransaction(async (t) => {
    await lockFor(t, LockSpace.customer, user.id);
    await checkLimits(countInTransaction(t, user), fields.storeObjectId);
    await takeHoldings(t, fields);
    const orderId = await orderCode(t, fields.storeObjectId, request);
    const access = { readers: [user.id] };
    const objectId = await insertRecord(t, 'Order', { ...fields, orderId }, access);
    return { objectId, orderId, status: fields.status };
  });
}

/**
 * A phone that sends an id for the order gets the first order's answer again for a repeat of it, whether the first is
 * stored already or in the same moment by another process; one that sends none places a new order each time. A repeat
 * that meets the first under way fails: on the unique index, or refused for the last units, the code's one use or the
 * limits that the first has just taken. Either way the first order, stored by then, is its answer.
 */
export async function placeOrderOnce(request, user) {
  const { order_request_id: orderRequestId } = request;
  if (orderRequestId == null) return placeOrder(request, user);
  expect(orderRequestId, isRequestId);
  const first = await orderOfRequest(user, orderRequestId);
  if (first) return answerOf(first);
  try {
    return await placeOrder(request, user, orderRequestId);
  } catch (error) {
    const placed = await orderOfRequest(user, orderRequestId);
    if (!placed) throw error;
    return answerOf(placed);
  }
}

/** Nothing is changed until every check has passed. */
async function placeOrder(request, user, orderRequestId) {
  const { deliveryType, paymentMethod } = request;
  // Everything that the request holds is bounded before anything is read for it.
  const given = customerFields(request);
  basketRows(request.itemObjectId);
  const storeRecord = await findById('Store', request.storeObjectId);
  const store = storeRecord?.toJSON();
  if (!store || !takesOrders(store)) refuse('store_is_closed');
  if (!offers(store.paymentMethod, paymentMethod)) refuse('payment_method_not_available');
  await checkLimits(countWithQuery(user), storeRecord.id);

  const terms = await readDelivery(store, request);
  const { schedule, repeatInformation } = await readSchedule(store, request, given.completionTime);
  // A time chosen earlier may have come while the checkout stayed open.
  if (hasPassed({ completionTime: given.completionTime, tag: schedule?.get('tag'), days: repeatInformation })) {
    refuse('completion_time_passed');
  }
  const days = Math.max(1, repeatInformation.length);
  const lines = await readLines(store, request.itemObjectId);
  const stockTaken = stockNeeded(lines, days);
  const redeemed = await readRedeemedCode(request.promo_code_object_id, user);
  const code = redeemed?.get('parent').toJSON();
  const price = priceOrder({ lines, days, deliveryType, terms, code });
  if (code && !codeFits(code, store.objectId, price.goods, deliveryType)) refuse('promo_code_not_available');
  if (!price.meetsMinimum) refuse('minimum_order_not_met');

  return storeOrder(request, user, {
    ...given,
    status: paymentMethod === 'online' ? Status.awaitingPayment : Status.placed,
    orderTime: now(),
    customerObjectId: user.id,
    store: storeRecord.id,
    storeObjectId: store.objectId,
    storeUserObjectId: store.userObjectId,
    storeInfo: { name: store.name },
    deliveryType,
    paymentMethod,
    paymentStatus: PaymentStatus.onReceipt,
    products: orderProducts(lines, price.promotionDiscount),
    orderValue: price.orderValue,
    deliveryPrice: price.deliveryPrice,
    stockTaken,
    ...(schedule && { schedule: schedule.id }),
    ...(repeatInformation.length > 0 && { repeatInformation }),
    // A code that saves nothing, such as free delivery on a pickup, is left for another order.
    ...(price.usesCode && { promoCode: redeemed.get('parent').id, promoCodeRedeemedObjectId: redeemed.id }),
    ...(orderRequestId && { orderRequestId }),
  });
}
