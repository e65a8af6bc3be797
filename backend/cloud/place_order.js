// The function "order". It trusts the request for the customer's choices and for no amount.

import { randomInt } from 'node:crypto';
import { takesOrders } from './availability.js';
import { asMaster, expect, findById, isRecord, isText, listOf, refuse, where } from './common.js';
import { inTransaction, insertRecord, isDuplicate, LockSpace, lockFor, run } from './database.js';
import { readMessage } from './messages.js';
import { offersFreeDelivery, orderProducts, readLines, stockNeeded } from './order_lines.js';
import { inProgress, PaymentStatus, Status, takeHoldings, unfinished } from './order_state.js';
import { codeFits, deliveryTerms, priceOrder } from './pricing.js';
import { hasPassed } from './schedules.js';
import { now } from './time.js';

const maxOrdersInProgressPerStore = 5;
const maxUnpaidOrders = 5;
const codeDraws = 20;
const maxRequestIdLength = 64;

const isPoint = (value) => Number.isFinite(value.latitude) && Number.isFinite(value.longitude);
const isRepeatDay = (day) => Number.isFinite(day?.completion_time);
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

async function readSchedule(store, { schedule_object_id: id, repeat_information: days = [] }) {
  const schedule = id ? await findById('OrderSchedule', id, { isActive: true }) : undefined;
  const isOffered = schedule?.get('tag') === 'today' || schedule?.get('storeObjectId') === store.objectId;
  if (id && !(isOffered && schedule.get('expirationDate') > now())) refuse('schedule_not_available');
  if (expect(days, listOf(isRepeatDay)).length > (schedule?.get('repeatInformation')?.maximum ?? 0)) {
    refuse('schedule_not_available');
  }
  return { schedule, repeatInformation: days.map(({ completion_time }) => ({ completion_time })) };
}

async function readRedeemedCode(id, user) {
  if (!id) return undefined;
  const redeemed = await findById('PromoCodeRedeemed', id, { userObjectId: user.id });
  if (!(redeemed?.get('stock') > 0)) refuse('promo_code_not_available');
  await redeemed.get('parent').fetch(asMaster);
  return redeemed;
}

const isPickup = (deliveryType) => ['delivery', 'collect'].includes(deliveryType);

/**
 * Table and room numbers stay as they are; a pickup code is drawn again while another live order of the store has it.
 * The store's lock holds until the order is stored, so that two orders drawn at once cannot take one code.
 */
async function orderCode(t, storeId, { orderId, deliveryType }) {
  let code = expect(orderId, isText);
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

/** The fields that are stored as the customer gave them. */
function customerFields(request) {
  const { completionTime = 0, deliveryInformation = {}, platform = '' } = request;
  const { messageFromCustomer = [], messageFromStore = [] } = request;
  return {
    customerInfo: expect(request.customerInfo, isRecord),
    completionTime: expect(completionTime, Number.isFinite),
    deliveryInformation: expect(deliveryInformation, isRecord),
    messageFromCustomer: expect(messageFromCustomer, Array.isArray).map(readMessage),
    messageFromStore: expect(messageFromStore, Array.isArray).map(readMessage),
    platform: expect(platform, isText),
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
    // The customer may write the order's code and nothing else; see triggers.js.
    const access = { readers: [user.id], writers: [user.id] };
    const objectId = await insertRecord(t, 'Order', { ...fields, orderId }, access);
    return { objectId, orderId, status: fields.status };
  });
}

/**
 * A phone that sends an id for the order gets the first order's answer again for a repeat of it, whether the first is
 * stored already or in the same moment by another process; one that sends none places a new order each time.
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
    if (!isDuplicate(error)) throw error;
    const placed = await orderOfRequest(user, orderRequestId);
    if (!placed) throw error;
    return answerOf(placed);
  }
}

/** Nothing is changed until every check has passed. */
async function placeOrder(request, user, orderRequestId) {
  const { deliveryType, paymentMethod } = request;
  const given = customerFields(request);
  const storeRecord = await findById('Store', request.storeObjectId);
  const store = storeRecord?.toJSON();
  if (!store || !takesOrders(store)) refuse('store_is_closed');
  if (!offers(store.paymentMethod, paymentMethod)) refuse('payment_method_not_available');
  await checkLimits(countWithQuery(user), storeRecord.id);

  const terms = await readDelivery(store, request);
  const { schedule, repeatInformation } = await readSchedule(store, request);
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
