import { defineAccountFunctions } from './accounts.js';
import { defineLoyaltyFunctions } from './loyalty.js';
import { defineMessageFunctions } from './messages.js';
import { defineOrderFunctions } from './orders.js';
import { definePromoCodeFunctions } from './promo_codes.js';
import { defineScheduleFunctions } from './schedules.js';
import { defineStoreActions } from './store_actions.js';
import { defineTriggers } from './triggers.js';

export function registerCloudCode({ payment, push }) {
  defineAccountFunctions();
  defineLoyaltyFunctions();
  defineMessageFunctions();
  defineOrderFunctions(payment);
  definePromoCodeFunctions();
  defineScheduleFunctions();
  defineStoreActions(push);
  defineTriggers(push);
}
