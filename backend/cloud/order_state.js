// An order's statuses, and the stock and promo code that it holds while it stands.

import { unlimitedStock } from './availability.js';
import { asMaster, findById, refuse, where } from './common.js';
import { inTransaction, write } from './database.js';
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

const byId = ([a], [b]) => (a < b ? -1 : a > b ? 1 : 0);

/** The units of each product that the order holds, in one order for every transaction, so that none waits in a ring. */
const unitsHeld = (stockTaken) => Object.entries(stockTaken ?? {}).sort(byId);

/** Takes what an order needs in the transaction `t`, or refuses when another order has taken it first. */
export async function takeHoldings(t, { stockTaken, promoCodeRedeemedObjectId }) {
  for (const [id, units] of unitsHeld(stockTaken)) {
    const taken = await write(
      t,
      'UPDATE "Product" SET stock = stock - $2, "updatedAt" = now() WHERE "objectId" = $1 AND stock >= $2 RETURNING 1',
      [id, units],
    );
    if (taken.length === 0) refuse('product_not_available');
  }
  if (!promoCodeRedeemedObjectId) return;
  const used = await write(
    t,
    `UPDATE "PromoCodeRedeemed" SET stock = stock - 1, "updatedAt" = now()
     WHERE "objectId" = $1 AND stock > 0 RETURNING 1`,
    [promoCodeRedeemedObjectId],
  );
  if (used.length === 0) refuse('promo_code_not_available');
}

/** Gives back what an order held, in the transaction that ends it. A stock made unlimited since stays so. */
export async function returnHoldings(t, { stockTaken, promoCodeRedeemedObjectId }) {
  const giveBack = (className, id, amount) =>
    write(
      t,
      `UPDATE "${className}" SET stock = stock + $2, "updatedAt" = now() WHERE "objectId" = $1 AND stock <> $3`,
      [id, amount, unlimitedStock],
    );
  for (const [id, units] of unitsHeld(stockTaken)) await giveBack('Product', id, units);
  if (promoCodeRedeemedObjectId) await giveBack('PromoCodeRedeemed', promoCodeRedeemedObjectId, 1);
}

/**
 * Removes an order that still awaits its payment and gives back what it held; false when it has been paid or removed
 * meanwhile. The payment and the removal lock the same row, so exactly one of them decides the order.
 */
export function removeUnpaid(id) {
  return inTransaction(async (t) => {
    const [removed] = await write(
      t,
      'DELETE FROM "Order" WHERE "objectId" = $1 AND status = $2 RETURNING "stockTaken", "promoCodeRedeemedObjectId"',
      [id, Status.awaitingPayment],
    );
    if (removed) await returnHoldings(t, removed);
    return Boolean(removed);
  });
}

/**
 * An app closed on the payment page leaves its order behind, which must not hold stock or a code or count for ever.
 * Removes those of `user`, or everyone's when no user is given.
 */
export async function removeAbandonedOrders(user) {
  const query = where('Order', { status: Status.awaitingPayment }).lessThan('orderTime', now() - paymentTimeSeconds);
  if (user) query.equalTo('customerObjectId', user.id);
  // Several processes may sweep at once: each order goes to whichever removal reaches it first.
  await query.select('objectId').each((order) => removeUnpaid(order.id), asMaster);
}

/** Hands an order that awaits its payment to the store; false when it has been removed or paid already. */
export async function markPaid(id) {
  const paid = await inTransaction((t) =>
    write(
      t,
      `UPDATE "Order" SET status = $2, "paymentStatus" = $3, "updatedAt" = now()
       WHERE "objectId" = $1 AND status = $4 RETURNING 1`,
      [id, Status.placed, PaymentStatus.paid, Status.awaitingPayment],
    ),
  );
  return paid.length > 0;
}
