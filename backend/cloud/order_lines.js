// Turns the basket rows of an order request into lines priced from the database.

import { isOnMenuAt, menuSourceId } from './availability.js';
import { asMaster, expect, isRecord, isText, listOf, refuse, where } from './common.js';
import { isMultiItemPromotion } from './pricing.js';
import { optionPriceOf, priceOf, sizesOf, stockOf, unlimitedStock } from './product_fields.js';

const isOption = (product) => ['option', 'variant'].includes(product.tag);
const isAutomatic = (product) => ['promotion', 'free_delivery'].includes(product.tag);
const isRow = (row) => isRecord(row) && isText(row.objectId) && Number.isSafeInteger(row.quantity) && row.quantity > 0;

async function findProducts(store, rows) {
  const products = await where('Product', { storeObjectId: menuSourceId(store) })
    .containedIn(
      'objectId',
      rows.map((row) => row.objectId),
    )
    .include('availabilityTimes')
    .limit(rows.length)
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
 * Each line is its product's record with the chosen `price`, `name` and `quantity`. `products` and `categories` are
 * the records by id, and the menu is the one served at `date`.
 */
export function linesOf(rows, products, categories, date = new Date()) {
  const lines = [];
  for (const row of rows) {
    const product = products.get(row.objectId);
    if (!product || !isOnMenuAt(product, categories, date)) refuse('product_not_available');
    const parent = isOption(product) && lines.find((line) => line.uid === row.uid && !isOption(line));
    lines.push(parent ? optionLine(product, row, parent) : productLine(product, row));
  }
  if (lines.every(isAutomatic) || repeatsPromotion(lines)) refuse('invalid_request');
  return lines;
}

export async function readLines(store, rows) {
  const products = await findProducts(store, expect(rows, listOf(isRow)));
  return linesOf(rows, products, await findCategories(store, [...products.values()]));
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
