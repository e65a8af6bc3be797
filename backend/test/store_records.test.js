// The table of store records that the app's tests read too: the backend must price and open each store as the app
// shows it. These are the backend's own functions, called without a server.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { menuSourceId, takesOrders } from '../cloud/availability.js';
import { deliveryTerms } from '../cloud/pricing.js';
import { isOpenAt, openingOn, seconds, secondsAt, timeOn } from '../cloud/time.js';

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
