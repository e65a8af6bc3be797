// Turns the basket rows of an order request into lines priced from the database.

import { isOnMenu, isServedNow, menuSourceId, unlimitedStock } from './availability.js';
import { asMaster, expect, isRecord, isText, listOf, refuse, where } from './common.js';
import { isMultiItemPromotion } from './pricing.js';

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

function productLine(product, row) {
  const line = { ...product, price: product.price ?? 0, quantity: row.quantity, uid: row.uid };
  if (!Number.isInteger(row.modifier)) return line;
  const size = product.modifiers?.[row.modifier];
  if (!size || size.is_active === false) refuse('product_not_available');
  const name = size.name ? `${product.name} | ${size.name}` : product.name;
  return { ...line, name, price: size.price ?? line.price, sizeTag: size.tag };
}

/** An option costs what it lists for its product's size, or else its own price. */
function optionLine(option, row, parent) {
  const entry = parent.sizeTag && option.modifiers?.find(({ tag }) => tag === parent.sizeTag);
  return { ...option, price: entry?.price ?? option.price ?? 0, quantity: row.quantity, uid: row.uid };
}

/** A promotion's own line can count towards its minimum, so more than one of it would earn the discount. */
function repeatsPromotion(lines) {
  const promotions = lines.filter(isMultiItemPromotion);
  const units = promotions.reduce((sum, line) => sum + line.quantity, 0);
  return units > new Set(promotions.map((line) => line.objectId)).size;
}

/** Each line is its product's record with the chosen `price`, `name` and `quantity`. */
export async function readLines(store, rows) {
  const products = await findProducts(store, expect(rows, listOf(isRow)));
  const lines = [];
  for (const row of rows) {
    const product = products.get(row.objectId);
    if (!product || !isOnMenu(product) || !isServedNow(product)) refuse('product_not_available');
    const parent = isOption(product) && lines.find((line) => line.uid === row.uid && !isOption(line));
    lines.push(parent ? optionLine(product, row, parent) : productLine(product, row));
  }
  if (lines.every(isAutomatic) || repeatsPromotion(lines)) refuse('invalid_request');
  return lines;
}

/** A free-delivery product on the menu counts whether or not its row came with the order. */
export async function offersFreeDelivery(store) {
  const offers = await where('Product', { storeObjectId: menuSourceId(store), tag: 'free_delivery' })
    .include('availabilityTimes')
    .find(asMaster);
  return offers.map((offer) => offer.toJSON()).some((offer) => isOnMenu(offer) && isServedNow(offer));
}

/** The units that the lines need of each product with a limited stock, by id. Refuses when one runs short. */
export function stockNeeded(lines, days) {
  const needed = {};
  for (const { objectId, quantity, stock = unlimitedStock } of lines) {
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
