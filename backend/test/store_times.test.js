// The table of store times that the app's tests read too: the backend must read a store's hours and count its days by
// the store's own clock, as the app does, whatever the zone of the machine that it runs on. These are the backend's own
// functions, called without a server, with this process in each zone of the table in turn.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { isServedAt, takesOrders } from '../cloud/availability.js';
import { dayName, hasPassed, timesOn } from '../cloud/schedules.js';
import { daysAfter, seconds } from '../cloud/time.js';

const table = JSON.parse(fs.readFileSync(new URL('../../tests/store_times.json', import.meta.url)));

/** Runs `check` with the process's own zone set to each of the table's. */
function inEveryZone(check) {
  const own = process.env.TZ;
  try {
    for (const zone of table.zones) {
      process.env.TZ = zone;
      check(zone);
    }
  } finally {
    if (own === undefined) delete process.env.TZ;
    else process.env.TZ = own;
  }
}

const secondsOf = (text) => seconds(new Date(text));

test('a store takes orders and serves a product by its own clock', () => {
  inEveryZone((zone) => {
    for (const each of table.moments) {
      const at = new Date(each.at);
      assert.equal(takesOrders(table.store, at), each.open, `${each.name}, open, in ${zone}`);
      assert.equal(isServedAt(table.product, at), each.served, `${each.name}, served, in ${zone}`);
    }
  });
});

test("days are named and counted on the store's calendar", () => {
  inEveryZone((zone) => {
    for (const each of table.labels) {
      assert.equal(dayName.format(new Date(each.time)), each.day, `${each.name} in ${zone}`);
    }
    for (const each of table.days) {
      const reached = seconds(daysAfter(new Date(each.from), each.days));
      assert.equal(reached, secondsOf(each.reaches), `${each.name} in ${zone}`);
    }
  });
});

test("the times offered for today lie within the store's hours", () => {
  inEveryZone((zone) => {
    for (const each of table.times) {
      const times = timesOn(table.store, new Date(each.at), secondsOf(each.at));
      const expected = [secondsOf(each.first), secondsOf(each.last)];
      assert.deepEqual([times[0], times.at(-1)], expected, `${each.name} in ${zone}`);
    }
  });
});

test('a time chosen earlier has come by the same rule as in the app', () => {
  inEveryZone((zone) => {
    for (const each of table.passed) {
      const days = (each.days ?? []).map((day) => ({ completion_time: secondsOf(day) }));
      const chosen = { completionTime: each.time ? secondsOf(each.time) : 0, tag: each.tag, days };
      assert.equal(hasPassed(chosen, secondsOf(each.at)), each.passed, `${each.name} in ${zone}`);
    }
  });
});
