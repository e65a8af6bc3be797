// What can be ordered at this moment. Stores and products are plain records here.

import { fieldOf, flagOf, textOf, weekdays } from './store_fields.js';
import { isCurrent, isOpenAt, now, timeOn } from './time.js';

export const unlimitedStock = -1;

/** The owner's switches are flags as the app reads them: only true is on. */
export function takesOrders(store, date = new Date()) {
  const isSwitchedOn = [store.isActive, store.isVerified, store.isOpen].every((flag) => flagOf(flag) === true);
  return isSwitchedOn && isOpenAt(store, date);
}

export function isOnMenu(product) {
  return isCurrent(product) && product.status === 0 && product.stock !== 0;
}

export function isServedNow({ availabilityTimes }) {
  if (!availabilityTimes) return true;
  const today = new Date();
  const day = availabilityTimes[weekdays[today.getDay()]];
  return Boolean(day?.is_active && timeOn(today, day.start) <= now() && now() < timeOn(today, day.stop));
}

/** The id of the store whose products and stock this store sells: its own unless `stock_source` reads as a text. */
export function menuSourceId(store) {
  return textOf(fieldOf(fieldOf(store, 'misc'), 'stock_source')) || store.objectId;
}
