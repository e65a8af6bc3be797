// Placing an order, paying for it and withdrawing it.

import { defineForCustomer, done, refuse } from './common.js';
import { ownOrder, removeAbandonedOrders, removeUnpaid, Status } from './order_state.js';
import { placeOrderOnce } from './place_order.js';
import { repeatEvery } from './repeat_every.js';

async function ownUnpaidOrder(id, user) {
  const order = await ownOrder(id, user);
  return order.get('status') === Status.awaitingPayment ? order : refuse('order_not_awaiting_payment');
}

/** The background job that gives back what every order left on the payment page holds, whoever placed it. */
const abandonedOrdersJob = 'removeAbandonedOrders';
const removeEveryAbandonedOrder = () => removeAbandonedOrders();
// An order left on the payment page is removed within a minute of its time: the next sweep starts this long after the
// last one ended, to which come that sweep's own length and the second that times are kept to.
const abandonedOrdersSweepMs = 30_000;

export function defineOrderFunctions(payment) {
  // A customer who never comes back would keep such an order's stock and code from everyone else. So every server
  // process that loads this code sweeps by itself, and sweeps that meet are safe; the job stays for a sweep at once.
  Parse.Cloud.job(abandonedOrdersJob, removeEveryAbandonedOrder);
  repeatEvery(abandonedOrdersSweepMs, removeEveryAbandonedOrder);

  defineForCustomer('order', async (request, user) => {
    await removeAbandonedOrders(user);
    return placeOrderOnce(request, user);
  });

  // The code given back is the one that the order used, whichever the request names.
  defineForCustomer('deleteOrder', async ({ orderObjectId }, user) => {
    const order = await ownUnpaidOrder(orderObjectId, user);
    // Paid or removed since it was read.
    if (!(await removeUnpaid(order.id))) refuse('order_not_awaiting_payment');
    return done;
  });

  defineForCustomer('getPaymentUrl', async ({ crc }, user) => {
    const order = await ownUnpaidOrder(crc, user);
    return { ...done, message: payment.pageAddress(order.id) };
  });
}
