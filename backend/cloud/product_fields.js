// Product and category fields as the app reads them, so that the server serves and prices a product as the menu
// shows it. They are read by the rules of the store fields: what is missing, null or of another type is absent.

import {
  fieldOf,
  flagOf,
  isExpandedRecord,
  numberOf,
  textOf,
  timeOf,
  weekdays,
  wholeNumberOf,
} from './store_fields.js';

export const unlimitedStock = -1;

/** About the year 5000: the app holds no time further off. */
const longestSeconds = 1e11;

/** Unix seconds, cut towards zero. */
function secondsOf(value) {
  const number = numberOf(value);
  return number === undefined ? undefined : Math.trunc(Math.min(longestSeconds, Math.max(-longestSeconds, number)));
}

/** A timetable in force with the same entry on every day. */
const everyDay = (day) => ({ is_active: true, ...Object.fromEntries(weekdays.map((name) => [name, day])) });

export const priceOf = (product) => numberOf(fieldOf(product, 'price'));

export const stockOf = (product) => wholeNumberOf(fieldOf(product, 'stock')) ?? unlimitedStock;

/**
 * The product's weekly windows in the fields of a store's timetable in force, so that a window opens and closes to
 * the minute as a store's day does; undefined for a product that is always served.
 */
export function servingHoursOf(product) {
  const times = fieldOf(product, 'availabilityTimes');
  if (!isExpandedRecord(times)) return undefined;
  const hours = { is_active: true };
  for (const name of weekdays) {
    const day = fieldOf(times, name);
    if (isExpandedRecord(day)) hours[name] = { is_open: day.is_active, open: day.start, close: day.stop };
  }
  return hours;
}

/**
 * When a category is shown. `hours`, from the start hour to the end of the end hour, are the fields of a store's
 * timetable in force; `dates` run from the start to the end in seconds, both included. Either is undefined when off.
 */
export function categoryTermsOf(category) {
  const rule = fieldOf(category, 'rule');
  const isOn = (name) => flagOf(fieldOf(rule, name)) === true;
  const hourOf = (name) => timeOf(fieldOf(rule, name)).hour;
  const dates = { from: secondsOf(fieldOf(rule, 'start_date')) ?? 0, until: secondsOf(fieldOf(rule, 'end_date')) ?? 0 };
  const day = { is_open: true, open: { hour: hourOf('start_time') }, close: { hour: hourOf('end_time') + 1 } };
  return {
    hours: isOn('time_restriction_is_active') ? everyDay(day) : undefined,
    dates: isOn('date_restriction_is_active') ? dates : undefined,
  };
}

/** The sizes in their places. An entry that is not a record keeps its place as a size that cannot be chosen. */
export function sizesOf(product) {
  const entries = fieldOf(product, 'modifiers');
  const sizeOf = (entry) => ({
    name: textOf(entry.name) ?? '',
    price: numberOf(entry.price),
    tag: textOf(entry.tag) ?? '',
    isActive: flagOf(entry.is_active) ?? true,
  });
  const unusable = { name: '', price: undefined, tag: '', isActive: false };
  return (Array.isArray(entries) ? entries : []).map((entry) => (isExpandedRecord(entry) ? sizeOf(entry) : unusable));
}

/** What an option costs with a product of the size tagged so: its price for that size, or else its own. */
export function optionPriceOf(option, sizeTag) {
  const size = sizeTag ? sizesOf(option).find(({ tag }) => tag === sizeTag) : undefined;
  return size?.price ?? priceOf(option) ?? 0;
}

/** The rule of a promotion over several items. A type that is not a text is none; a count or value absent is 0. */
export function promotionRuleOf(product) {
  const rule = fieldOf(product, 'rule');
  return {
    categoryId: textOf(fieldOf(rule, 'category_object_id')) ?? '',
    deliveryType: textOf(fieldOf(rule, 'delivery_type')),
    minimumItemCount: wholeNumberOf(fieldOf(rule, 'minimum_item_count')) ?? 0,
    discountType: textOf(fieldOf(rule, 'discount_type')),
    discountValue: numberOf(fieldOf(rule, 'discount_value')) ?? 0,
  };
}
