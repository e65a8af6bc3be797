// An order's statuses, and the stock and promo code that it holds while it stands.

import { unlimitedStock } from './availability.js';
import { asMaster, findById, refuse, where } from './common.js';
import { now } from './time.js';

export const Status = Object.freeze({
  placed: 0,
  preparing: 1,
  ready: 2,
  completed: 3,
  cancelled: 4,
  refunded: 5,
  awaitingPayment: 100,
});

export const inProgress = [Status.placed, Status.preparing, Status.ready];
export const unfinished = [...inProgress, Status.awaitingPayment];

export const PaymentStatus = Object.freeze({ onReceipt: 0, paid: 1 });

const paymentTimeSeconds = 30 * 60;

export async function ownOrder(id, user) {
  return (await findById('Order', id, { customerObjectId: user.id })) ?? refuse('order_not_found');
}

async function changeStock(className, id, amount) {
  const record = await findById(className, id);
  if (record && record.get('stock') !== unlimitedStock) await record.increment('stock', amount).save(null, asMaster);
}

async function moveHoldings(order, direction) {
  for (const [id, units] of Object.entries(order.get('stockTaken') ?? {})) {
    await changeStock('Product', id, direction * units);
  }
  await changeStock('PromoCodeRedeemed', order.get('promoCodeRedeemedObjectId'), direction);
}

export const takeHoldings = (order) => moveHoldings(order, -1);
export const returnHoldings = (order) => moveHoldings(order, +1);

export async function removeUnpaid(order) {
  await order.destroy(asMaster);
  await returnHoldings(order);
}

/**
 * An app closed on the payment page leaves its order behind, which must not hold stock or a code or count for ever.
 * Removes those of `user`, or everyone's when no user is given. Call it in turn.
 */
export async function removeAbandonedOrders(user) {
  const query = where('Order', { status: Status.awaitingPayment }).lessThan('orderTime', now() - paymentTimeSeconds);
  if (user) query.equalTo('customerObjectId', user.id);
  await query.each(removeUnpaid, asMaster);
}

/** Hands an order that awaits its payment to the store; false when there is no such order. Call it in turn. */
export async function markPaid(id) {
  const order = await findById('Order', id, { status: Status.awaitingPayment });
  await order?.save({ status: Status.placed, paymentStatus: PaymentStatus.paid }, asMaster);
  return Boolean(order);
}
