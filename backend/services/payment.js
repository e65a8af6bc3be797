import express from 'express';
import { findById } from '../cloud/common.js';
import { markPaid, Status } from '../cloud/order_state.js';
import { totalOf } from '../cloud/pricing.js';
import { escapeHtml, page } from './html.js';

/** What the app looks for in the addresses that the payment page loads. */
export const markers = Object.freeze({ success: '/fuvo_success', error: '/fuvo_error', inProgress: 'Realize' });

const inProgressPath = `/bank/${markers.inProgress}`;

const endPages = {
  [markers.success]: page('Zapłacone', '<p>Dziękujemy! Możesz wrócić do aplikacji.</p>'),
  [markers.error]: page('Płatność nie powiodła się', '<p>Nie pobraliśmy żadnych pieniędzy.</p>'),
  [inProgressPath]: page('Płatność w toku', '<p>Czekamy na potwierdzenie z banku…</p>'),
};

function paymentPage(order, address) {
  return page(
    'Płatność online',
    `<p>${escapeHtml(order.get('storeInfo').name)}, zamówienie ${escapeHtml(order.get('orderId'))}</p>
     <p class="amount">${totalOf(order)} zł</p>
     <form method="post">
       <button id="pay" formaction="${address}/pay">Zapłać</button>
       <button id="pending" formaction="${address}/pending" class="quiet">Zapłać wolnym przelewem</button>
       <button id="fail" formaction="${address}/fail" class="quiet">Odrzuć płatność</button>
     </form>`,
  );
}

/** Stands in for the payment provider: one page for each unpaid order, on which the visitor picks the outcome. */
export class PaymentService {
  #origin;
  #signer;

  constructor(origin, signer) {
    this.#origin = origin;
    this.#signer = signer;
  }

  pageAddress(orderId) {
    return `${this.#origin}/payment/${orderId}/${this.#signer.sign('payment', orderId)}`;
  }

  router() {
    const router = express.Router();
    const path = '/payment/:id/:token';
    const payAndGoTo =
      (destination) =>
      async ({ params }, response) => {
        response.redirect(303, (await markPaid(params.id)) ? destination : markers.error);
      };

    router.use(path, ({ params }, response, next) => {
      if (this.#signer.verify('payment', params.id, params.token)) next();
      else response.sendStatus(404);
    });
    router.get(path, async ({ params }, response) => {
      const order = await findById('Order', params.id, { status: Status.awaitingPayment });
      if (order) response.send(paymentPage(order, this.pageAddress(order.id)));
      else response.redirect(303, markers.error);
    });
    router.post(`${path}/pay`, payAndGoTo(markers.success));
    // The money arrives, but the bank's page never says so: the app has to ask the backend.
    router.post(`${path}/pending`, payAndGoTo(inProgressPath));
    router.post(`${path}/fail`, (_, response) => response.redirect(303, markers.error));
    for (const [end, html] of Object.entries(endPages)) router.get(end, (_, response) => response.send(html));
    return router;
  }
}
