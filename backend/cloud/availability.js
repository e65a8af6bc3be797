// What can be ordered at this moment. Stores and products are plain records here.

import { isCurrent, now, openingOn, timeOn, weekdays } from './time.js';

export const unlimitedStock = -1;

export function takesOrders(store) {
  const opening = openingOn(store, new Date());
  const isWithinHours = opening && opening.from <= now() && now() < opening.until;
  return Boolean(store.isActive && store.isVerified && store.isOpen && isWithinHours);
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

/** The id of the store whose products and stock this store sells. */
export function menuSourceId(store) {
  return store.misc?.stock_source || store.objectId;
}
