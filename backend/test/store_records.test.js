// The table of store records that the app's tests read too: the backend must price and open each store as the app
// shows it. These are the backend's own functions, called without a server.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { isOnMenuAt, menuSourceId, takesOrders } from '../cloud/availability.js';
import { linesOf, servesFreeDelivery, stockNeeded } from '../cloud/order_lines.js';
import { deliveryTerms, priceOrder } from '../cloud/pricing.js';
import { isOpenAt, openingOn, seconds, secondsAt, timeOn } from '../cloud/time.js';

// Cloud code refuses with the error class that the server gives it; here a plain error carries the refusal's name.
globalThis.Parse ??= {
  Error: class extends Error {
    constructor(code, message) {
      super(message);
    }
  },
};

const table = JSON.parse(fs.readFileSync(new URL('../../tests/store_records.json', import.meta.url)));

/** Sets `value` at a dotted path, making the records on the way. */
function setAt(record, path, value) {
  const keys = path.split('.');
  const last = keys.pop();
  const parent = keys.reduce((inner, key) => (inner[key] ??= {}), record);
  parent[last] = value;
}

/** The moment at which the store's clock shows that time. */
function localTime(text) {
  const [year, month, day, hour, min] = text.match(/\d+/g).map(Number);
  return new Date(secondsAt({ year, month, day, hour, min }) * 1000);
}

function storeOf(each) {
  const store = structuredClone(table.store);
  for (const [path, value] of Object.entries(each.change ?? {})) setAt(store, path, value);
  return store;
}

for (const each of table.cases) {
  test(each.name, () => {
    const store = storeOf(each);
    const terms = deliveryTerms(store, each.customer ?? table.customer);
    assert.equal(terms !== undefined, each.delivers, 'within the range');
    if (terms) {
      assert.deepEqual(
        { price: terms.price, minimum: terms.minimumOrder, free_from: terms.freeFrom },
        { price: each.price, minimum: each.minimum, free_from: each.free_from ?? Infinity },
      );
    }
    assert.equal(takesOrders(store, localTime(each.at ?? table.at)), each.open, 'takes orders');
    assert.equal(menuSourceId(store), each.menu_from ?? store.objectId, 'sells the menu of');
  });
}

test('the times offered for orders on a day are the minutes of that day that the store is open', () => {
  for (const each of table.cases) {
    const store = storeOf(each);
    const day = localTime(each.at ?? table.at);
    const minute = (count) => new Date(timeOn(day, { hour: 0, min: count }) * 1000);
    const opening = openingOn(store, day);
    if (opening) assert.ok(seconds(minute(0)) <= opening.from && opening.until <= seconds(minute(24 * 60)), each.name);
    for (let count = 0; count < 24 * 60; count += 1) {
      const time = seconds(minute(count));
      const isOffered = Boolean(opening && opening.from <= time && time < opening.until);
      assert.equal(isOffered, isOpenAt(store, minute(count)), `${each.name} at minute ${count}`);
    }
  }
});

/** The menu of a case: its products by id, and its one category by id. */
function menuOf(each) {
  const { every_product: defaults, products } = table.menu;
  const menu = {};
  for (const [id, fields] of Object.entries(structuredClone(products))) {
    menu[id] = { ...defaults, ...fields, objectId: id };
  }
  for (const [path, value] of Object.entries(each.change ?? {})) {
    if (path.includes('.')) setAt(menu, path, value);
    else menu[path] = { ...defaults, ...value, objectId: path };
  }
  const category = { objectId: 'mains', storeObjectId: 'plain', isActive: true, rule: each.category ?? {} };
  return { products: new Map(Object.entries(menu)), categories: new Map([['mains', category]]) };
}

const isAutomatic = (product) => ['promotion', 'free_delivery'].includes(product.tag);

/** The rows that the app sends: one for each unit of a product with choices, and the automatic rows it serves. */
function rowsOf(each, served) {
  const rows = [];
  for (const { product, quantity = 1, size, options: named = [], choices = [] } of each.basket) {
    const options = [...named, ...choices.map(({ option }) => option)];
    const hasChoices = size !== undefined || options.length > 0;
    for (let unit = 0; unit < (hasChoices ? quantity : 1); unit += 1) {
      const uid = `${product}-${unit}`;
      rows.push({ objectId: product, quantity: hasChoices ? 1 : quantity, uid, modifier: size && size - 1 });
      for (const option of options) rows.push({ objectId: option, quantity: 1, uid });
    }
  }
  for (const { objectId } of served.filter(isAutomatic)) rows.push({ objectId, quantity: 1, uid: objectId });
  return rows;
}

/** What the order function answers at the time of the case: its own steps, in its own order. */
function answerOf(each, store, { products, categories }, date) {
  if (!takesOrders(store, date)) return { order: 'store_is_closed' };
  const menu = [...products.values()];
  const served = menu.filter((product) => isOnMenuAt(product, categories, date));
  const deliveryType = each.delivery_type ?? 'collect';
  const days = each.days ?? 1;
  try {
    const lines = linesOf(rowsOf(each, served), products, categories, date);
    stockNeeded(lines, days);
    const offers = menu.filter((product) => product.tag === 'free_delivery');
    const reached = deliveryType === 'delivery' ? deliveryTerms(store, table.customer) : undefined;
    const terms = reached && servesFreeDelivery(offers, categories, date) ? { ...reached, price: 0 } : reached;
    const price = priceOrder({ lines, days, deliveryType, terms });
    if (!price.meetsMinimum) return { order: 'minimum_order_not_met' };
    return { order: 'ok', total: price.orderValue + price.deliveryPrice };
  } catch (error) {
    return { order: error.message };
  }
}

for (const each of table.menu.cases) {
  test(`a menu: ${each.name}`, () => {
    const store = structuredClone(table.store);
    for (const [path, value] of Object.entries(each.store ?? {})) setAt(store, path, value);
    const menu = menuOf(each);
    const date = localTime(each.at ?? table.at);
    const offMenu = [...menu.products.values()].filter((product) => !isOnMenuAt(product, menu.categories, date));
    assert.deepEqual(offMenu.map(({ objectId }) => objectId).sort(), [...(each.off_menu ?? [])].sort(), 'off the menu');
    const expected = { order: each.order, ...(each.total !== undefined && { total: each.total }) };
    assert.deepEqual(answerOf(each, store, menu, date), expected);
  });
}
