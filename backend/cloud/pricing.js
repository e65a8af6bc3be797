// What an order costs. These are the checkout's own rules, so that the price shown is the price charged:
// change one only together with the app. All arguments are plain records.

import { promotionRuleOf } from './product_fields.js';
import { deliveryOf } from './store_fields.js';
import { now } from './time.js';

const earthRadiusKm = 6367;

/** Amounts are not rounded to grosze; this only drops the noise of binary fractions, which could miss a limit. */
const tidy = (amount) => Math.round(amount * 1e9) / 1e9;

/** Great-circle distance in kilometres, to one decimal. */
export function distanceKm(a, b) {
  const radians = (degrees) => (degrees * Math.PI) / 180;
  const halfSine = (from, to) => Math.sin(radians(from - to) / 2);
  const haversine =
    halfSine(a.latitude, b.latitude) ** 2 +
    Math.cos(radians(a.latitude)) * Math.cos(radians(b.latitude)) * halfSine(a.longitude, b.longitude) ** 2;
  return Math.round(earthRadiusKm * 10 * 2 * Math.asin(Math.min(1, Math.sqrt(haversine)))) / 10;
}

/**
 * The price, minimum order and free-delivery threshold for an address; undefined beyond the store's range. The
 * store's fields are read as the app reads them: an absent range reaches everyone, an absent threshold is never met.
 */
export function deliveryTerms(store, address) {
  const terms = deliveryOf(store);
  const centre = terms.centre ?? terms.location;
  if (terms.location && terms.range !== undefined && distanceKm(address, centre) > terms.range) return undefined;

  // The range is measured from the delivery centre, the zones from the store itself. The first zone that reaches the
  // address applies, and what it leaves out, its price too, is the store's own.
  const distance = terms.location && distanceKm(address, terms.location);
  const zone = distance === undefined ? undefined : terms.zones.find((each) => each.distance >= distance);
  return {
    price: zone?.price ?? terms.price ?? 0,
    minimumOrder: zone?.minimum ?? terms.minimumOrder ?? 0,
    freeFrom: terms.freeFrom ?? Infinity,
  };
}

/** Whether the checkout would offer this promo code for the order. */
export function codeFits(code, storeId, goods, deliveryType) {
  if (goods < code.minimumOrderValue || now() >= code.expirationDate) return false;
  if (code.targetType === 'all') return true;
  return (
    code.target === storeId &&
    ['all', deliveryType].includes(code.deliveryType) &&
    (deliveryType === 'delivery' || code.discountTarget === 'order')
  );
}

function discountOf(type, value, base) {
  if (type === 'percent') return base * value;
  return type === 'value' ? value : 0;
}

function codeDiscount(code, target, base) {
  return code?.discountTarget === target ? discountOf(code.discountType, code.value, base) : 0;
}

export const isMultiItemPromotion = (line) => line.tag === 'promotion' && line.promotionTag === 'multi_item_discount';

/** Given once for the order, however many days it repeats on. */
function multiItemDiscount(lines, deliveryType) {
  const promotion = lines.find(isMultiItemPromotion);
  const rule = promotion && promotionRuleOf(promotion);
  if (!rule || !['all', deliveryType].includes(rule.deliveryType)) return 0;
  const counted = lines.filter((line) => !rule.categoryId || line.categoryObjectId === rule.categoryId);
  const units = counted.reduce((sum, line) => sum + line.quantity, 0);
  if (units < Math.max(1, rule.minimumItemCount)) return 0;
  return discountOf(rule.discountType, rule.discountValue, Math.min(...counted.map((line) => line.price)));
}

/** `terms` is absent when nothing is delivered, `code` when there is no promo code. */
export function priceOrder({ lines, days, deliveryType, terms, code }) {
  const goods = tidy(lines.reduce((sum, line) => sum + line.price * line.quantity, 0) * days);
  const delivery = !terms || goods >= terms.freeFrom ? 0 : terms.price * days;
  const promotionDiscount = multiItemDiscount(lines, deliveryType);
  const orderDiscount = codeDiscount(code, 'order', goods);
  const deliveryDiscount = delivery > 0 ? codeDiscount(code, 'delivery', delivery) : 0;
  const total = Math.max(0, goods + delivery - deliveryDiscount - orderDiscount - promotionDiscount);
  const minimumBase = code?.tag === 'voucher' ? goods : Math.max(0, tidy(goods - orderDiscount - promotionDiscount));

  // The app adds these two up and shows a delivery discount beside the full delivery price,
  // so every discount comes off `orderValue`.
  const deliveryPrice = Math.min(delivery, total);
  return {
    orderValue: tidy(total - deliveryPrice),
    deliveryPrice: tidy(deliveryPrice),
    goods,
    promotionDiscount: tidy(promotionDiscount),
    usesCode: orderDiscount + deliveryDiscount > 0,
    meetsMinimum: minimumBase >= (terms?.minimumOrder ?? 0),
  };
}

export function totalOf(order) {
  return tidy(order.get('orderValue') + order.get('deliveryPrice'));
}
