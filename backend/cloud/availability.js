// What can be ordered at this moment. Stores and products are plain records here.

import { categoryTermsOf, servingHoursOf } from './product_fields.js';
import { fieldOf, flagOf, textOf } from './store_fields.js';
import { isCurrent, isOpenAt, seconds } from './time.js';

export { unlimitedStock } from './product_fields.js';

/** The owner's switches are flags as the app reads them: only true is on. */
export function takesOrders(store, date = new Date()) {
  const isSwitchedOn = [store.isActive, store.isVerified, store.isOpen].every((flag) => flagOf(flag) === true);
  return isSwitchedOn && isOpenAt(store, date);
}

/** What the menu's query finds. */
export function isOnMenu(product) {
  return isCurrent(product) && product.status === 0 && product.stock !== 0;
}

/** A product's windows and a category's hours are read in the store's time, as its opening hours are. */
export function isServedAt(product, date = new Date()) {
  const hours = servingHoursOf(product);
  return !hours || isOpenAt({ openingHours: hours }, date);
}

export function isCategoryShownAt(category, date = new Date()) {
  const { hours, dates } = categoryTermsOf(category);
  const time = seconds(date);
  return (!hours || isOpenAt({ openingHours: hours }, date)) && (!dates || (dates.from <= time && time <= dates.until));
}

/** Whether the menu serves the product at `date`; `categories` are the menu's categories by id. */
export function isOnMenuAt(product, categories, date = new Date()) {
  const category = categories.get(product.categoryObjectId);
  return isOnMenu(product) && isServedAt(product, date) && (!category || isCategoryShownAt(category, date));
}

/** The id of the store whose products and stock this store sells: its own unless `stock_source` reads as a text. */
export function menuSourceId(store) {
  return textOf(fieldOf(fieldOf(store, 'misc'), 'stock_source')) || store.objectId;
}
