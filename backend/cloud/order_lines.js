// Turns the basket rows of an order request into lines priced from the database.

import { isOnMenuAt, menuSourceId } from './availability.js';
import { asMaster, isRecord, isText, refuse, where } from './common.js';
import { isMultiItemPromotion } from './pricing.js';
import { optionPriceOf, priceOf, sizesOf, stockOf, unlimitedStock } from './product_fields.js';
import { readRows } from './request_bounds.js';
import { fieldOf, wholeNumberOf } from './store_fields.js';

const isOption = (product) => ['option', 'variant'].includes(product.tag);
const isAutomatic = (product) => ['promotion', 'free_delivery'].includes(product.tag);
const isRow = (row) => isRecord(row) && isText(row.objectId) && Number.isSafeInteger(row.quantity) && row.quantity > 0;

/** The rows of a request, refused when they are not rows or are more than a basket holds. */
export const basketRows = (rows) => readRows(rows, isRow);

/** The ids that a product lists in `options`: its option groups, or a group's options. */
const optionIdsOf = (product) => {
  const ids = fieldOf(product, 'options');
  return Array.isArray(ids) ? ids.filter(isText) : [];
};

async function findProducts(store, ids) {
  const unique = [...new Set(ids)];
  if (unique.length === 0) return new Map();
  const products = await where('Product', { storeObjectId: menuSourceId(store) })
    .containedIn('objectId', unique)
    .include('availabilityTimes')
    .limit(unique.length)
    .find(asMaster);
  return new Map(products.map((product) => [product.id, product.toJSON()]));
}

/** The menu's categories that the products belong to, by id, as the store page reads them. */
async function findCategories(store, products) {
  const ids = [...new Set(products.map((product) => product.categoryObjectId).filter(isText))];
  const query = where('Category', { storeObjectId: menuSourceId(store), isActive: true }).containedIn('objectId', ids);
  const categories = ids.length > 0 ? await query.limit(ids.length).find(asMaster) : [];
  return new Map(categories.map((category) => [category.id, category.toJSON()]));
}

/** A size without a price keeps the product's. */
function productLine(product, row) {
  const line = { ...product, price: priceOf(product) ?? 0, quantity: row.quantity, uid: row.uid };
  if (!Number.isInteger(row.modifier)) return line;
  const size = sizesOf(product)[row.modifier];
  if (!size?.isActive) refuse('product_not_available');
  const name = size.name ? `${product.name} | ${size.name}` : product.name;
  return { ...line, name, price: size.price ?? line.price, sizeTag: size.tag };
}

function optionLine(option, row, parent) {
  return { ...option, price: optionPriceOf(option, parent.sizeTag), quantity: row.quantity, uid: row.uid };
}

/** A promotion's own line can count towards its minimum, so more than one of it would earn the discount. */
function repeatsPromotion(lines) {
  const promotions = lines.filter(isMultiItemPromotion);
  const units = promotions.reduce((sum, line) => sum + line.quantity, 0);
  return units > new Set(promotions.map((line) => line.objectId)).size;
}

/**
 * How many of the chosen options can each be counted in a group that offers it, no group counting more than
 * `capacityOf` it: a matching that moves an option counted earlier into another of its groups when that makes room.
 */
function matchedCount(chosen, groups, capacityOf) {
  const held = groups.map(() => []);
  const place = (option, visited) =>
    groups.some((group, index) => {
      if (visited.has(index) || !group.options.includes(option)) return false;
      visited.add(index);
      if (held[index].length < capacityOf(group)) return held[index].push(option) > 0;
      const moved = held[index].findIndex((other) => place(other, visited));
      if (moved < 0) return false;
      held[index][moved] = option;
      return true;
    });
  return chosen.filter((option) => place(option, new Set())).length;
}

/**
 * The choices of one product row within its option groups, as the product overlay allows them: a group is offered
 * when it and one of its options are on the menu, each option counts in one of the groups that offer it, a group never
 * holds more than its maximum, and one with a minimum holds at least that. The overlay chooses in each group apart,
 * and an option that two groups offer may have been chosen in either. Counting within the maximums takes every option,
 * and counting within the minimums fills them all, exactly when one way of counting does both.
 */
function optionChoice(product, isServed) {
  const groups = optionIdsOf(product)
    .map(isServed)
    .filter(Boolean)
    .map((group) => {
      const rule = fieldOf(group, 'rule');
      const options = optionIdsOf(group).filter((id) => isServed(id));
      const maximum = wholeNumberOf(fieldOf(rule, 'maximum')) ?? wholeNumberOf(group.limitOfPurchase) ?? Infinity;
      const minimum = wholeNumberOf(fieldOf(rule, 'minimum')) ?? 0;
      return { options, minimum: Math.max(0, minimum), maximum: Math.max(0, maximum) };
    })
    .filter((group) => group.options.length > 0);
  const chosen = [];
  return {
    choose(option) {
      if (!groups.some((group) => group.options.includes(option.objectId))) refuse('product_not_available');
      chosen.push(option.objectId);
    },
    check() {
      const required = groups.reduce((sum, { minimum }) => sum + minimum, 0);
      const fits =
        groups.every(({ minimum, maximum }) => minimum <= maximum) &&
        matchedCount(chosen, groups, ({ maximum }) => maximum) === chosen.length &&
        matchedCount(chosen, groups, ({ minimum }) => minimum) === required;
      if (!fits) refuse('product_not_available');
    },
  };
}

/**
 * Each line is its product's record with the chosen `price`, `name` and `quantity`. `products` are the records by id,
 * the option groups of the rows and their options among them, `categories` the menu's categories by id, and the menu
 * is the one served at `date`. An option row follows the product row that it belongs to, with that row's `uid`, one
 * unit of it, as the basket puts it there.
 */
export function linesOf(rows, products, categories, date = new Date()) {
  const isServed = (id) => {
    const product = products.get(id);
    return product && isOnMenuAt(product, categories, date) ? product : undefined;
  };
  const lines = [];
  let parent;
  for (const row of rows) {
    const product = isServed(row.objectId) ?? refuse('product_not_available');
    if (isOption(product)) {
      const isOwn = parent && isText(row.uid) && row.uid === parent.line.uid && row.quantity === 1;
      if (!isOwn) refuse('invalid_request');
      parent.choice.choose(product);
      lines.push(optionLine(product, row, parent.line));
    } else {
      parent?.choice.check();
      parent = { line: productLine(product, row), choice: optionChoice(product, isServed) };
      lines.push(parent.line);
    }
  }
  parent?.choice.check();
  if (lines.every(isAutomatic) || repeatsPromotion(lines)) refuse('invalid_request');
  return lines;
}

/** Reads the option groups of the rows' products and their options with them, so that the choices can be checked. */
export async function readLines(store, rows) {
  const products = await findProducts(store, basketRows(rows).map((row) => row.objectId));
  const chosen = [...products.values()];
  const groups = await findProducts(store, chosen.filter((product) => !isOption(product)).flatMap(optionIdsOf));
  const options = await findProducts(store, [...groups.values()].flatMap(optionIdsOf));
  const all = new Map([...options, ...groups, ...products]);
  return linesOf(rows, all, await findCategories(store, [...all.values()]));
}

/** Whether one of the free-delivery products is on the menu at `date`. */
export const servesFreeDelivery = (offers, categories, date = new Date()) =>
  offers.some((offer) => isOnMenuAt(offer, categories, date));

/** A free-delivery product on the menu counts whether or not its row came with the order. */
export async function offersFreeDelivery(store) {
  const offers = await where('Product', { storeObjectId: menuSourceId(store), tag: 'free_delivery' })
    .include('availabilityTimes')
    .find(asMaster);
  const records = offers.map((offer) => offer.toJSON());
  return servesFreeDelivery(records, await findCategories(store, records));
}

/** The units that the lines need of each product with a limited stock, by id. Refuses when one runs short. */
export function stockNeeded(lines, days) {
  const needed = {};
  for (const line of lines) {
    const { objectId, quantity } = line;
    const stock = stockOf(line);
    if (stock === unlimitedStock) continue;
    needed[objectId] = (needed[objectId] ?? 0) + quantity * days;
    if (needed[objectId] > stock) refuse('product_not_available');
  }
  return needed;
}

/** The order's own copy of its lines. The app reads a promotion's discount from the price of its line. */
export function orderProducts(lines, promotionDiscount) {
  const promotion = lines.find(isMultiItemPromotion);
  return lines.map((line) => {
    const { objectId, name, quantity, tag, promotionTag, categoryObjectId, description, imageUrlAdmin } = line;
    const price = line === promotion ? promotionDiscount : line.price;
    return { objectId, name, price, quantity, tag, promotionTag, categoryObjectId, description, imageUrlAdmin };
  });
}
