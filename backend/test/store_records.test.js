// The table of store records that the app's tests read too: the backend must price and open each store as the app
// shows it. These are the backend's own functions, called without a server.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { menuSourceId, takesOrders } from '../cloud/availability.js';
import { deliveryTerms } from '../cloud/pricing.js';

const table = JSON.parse(fs.readFileSync(new URL('../../tests/store_records.json', import.meta.url)));

/** Sets `value` at a dotted path, making the records on the way. */
function setAt(record, path, value) {
  const keys = path.split('.');
  const last = keys.pop();
  const parent = keys.reduce((inner, key) => (inner[key] ??= {}), record);
  parent[last] = value;
}

function localTime(text) {
  const [year, month, day, hour, minute] = text.match(/\d+/g).map(Number);
  return new Date(year, month - 1, day, hour, minute);
}

for (const each of table.cases) {
  test(each.name, () => {
    const store = structuredClone(table.store);
    for (const [path, value] of Object.entries(each.change ?? {})) setAt(store, path, value);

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
