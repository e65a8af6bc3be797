// What can be ordered at this moment. Stores and products are plain records here.

import { fieldOf, flagOf, textOf, weekdays } from './store_fields.js';
import { isCurrent, isOpenAt, isWithinAt, wallClockAt } from './time.js';

export const unlimitedStock = -1;

/** The owner's switches are flags as the app reads them: only true is on. */
export function takesOrders(store, date = new Date()) {
  const isSwitchedOn = [store.isActive, store.isVerified, store.isOpen].every((flag) => flagOf(flag) === true);
  return isSwitchedOn && isOpenAt(store, date);
}

export function isOnMenu(product) {
  return isCurrent(product) && product.status === 0 && product.stock !== 0;
}

export function isServedNow({ availabilityTimes }, date = new Date()) {
  if (!availabilityTimes) return true;
  const day = availabilityTimes[weekdays[wallClockAt(date).weekday]];
  return Boolean(day?.is_active && isWithinAt(date, day.start, day.stop));
}

/** The id of the store whose products and stock this store sells: its own unless `stock_source` reads as a text. */
export function menuSourceId(store) {
  return textOf(fieldOf(fieldOf(store, 'misc'), 'stock_source')) || store.objectId;
}
