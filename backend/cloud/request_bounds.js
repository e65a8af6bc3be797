// How much a customer's request may hold. Each bound is well above anything that the app sends, so a customer never
// meets one, and low enough that no request, nor anything that one stores, costs the server more than a moment. A
// request beyond a bound is refused as a whole, never cut down to fit, so nothing is stored other than it was sent.

import { expect, isRecord, isText, listOf } from './common.js';

export const bounds = Object.freeze({
  /**
   * Rows of one order. Each unit of a product with sizes or options is a row of its own, followed by a row for each of
   * its options, so this holds two hundred pizzas of four toppings each; units of any other product share one row.
   */
  rows: 1000,
  /** Units of one row, each added by a tap on its plus. */
  quantity: 999,
  /** Days of one order: the app's picker of days offers 31. */
  days: 31,
  /** Characters of a text that a customer types into a field: a message, a note, a line of an address. */
  text: 1000,
  /** Characters of a name that the app makes or passes on: a code, an id, a tag, a push token. */
  name: 256,
  /** Fields of a record that the app fills from one form, such as an address. */
  fields: 30,
  /** Messages that an order's request opens its thread with: a note, a request for haste and a table or room. */
  openingMessages: 10,
  /** Messages that a customer may add to one order's thread. */
  thread: 300,
  /** Push topics of one device: four for all stores, and four for each store that the customer follows. */
  pushTags: 1000,
  /** Entries that a customer picks from what the app lists: diets, consents. */
  choices: 100,
  /** Favourite stores of one customer: more than a town has stores in the app. */
  favourites: 1000,
  /** Breadcrumbs of one crash report: a line for each screen and step of one run of the app. */
  crashLines: 5000,
  /** Characters of a crash report's error: the exception's message, as JSON. */
  crashError: 100_000,
});

/** Unix seconds from 1970 to about the year 5000: the app holds no time further off. */
export const isTime = (value) => Number.isFinite(value) && value >= 0 && value <= 1e11;

/** A text of at most `length` characters. */
export const isTextUpTo = (length) => (value) => isText(value) && value.length <= length;

export const isName = isTextUpTo(bounds.name);

/** A list of at most `length` entries, each passing `isEntry`. */
export const isListUpTo = (length, isEntry) => (value) =>
  Array.isArray(value) && value.length <= length && listOf(isEntry)(value);

const isScalar = (value) =>
  value === null || typeof value === 'boolean' || Number.isFinite(value) || isTextUpTo(bounds.text)(value);

/** A record of one form: a few fields, each a number, a flag, null or a typed text. */
export const isFormRecord = (value) =>
  isRecord(value) && Object.keys(value).length <= bounds.fields && Object.values(value).every(isScalar);

/** A record of the customer's own choices: each field a list of names, such as the diets. */
export const isChoiceRecord = (value) =>
  isRecord(value) &&
  Object.keys(value).length <= bounds.fields &&
  Object.values(value).every((choices) => choices === null || isListUpTo(bounds.choices, isName)(choices));

/** The basket rows, before anything is read for them; `isRow` tests one row. */
export function readRows(rows, isRow) {
  return expect(rows, isListUpTo(bounds.rows, (row) => isRow(row) && row.quantity <= bounds.quantity));
}
