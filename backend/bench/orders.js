// How many orders the local server places in a second while many customers order at once, with 1, 2 and 4 server
// processes, and how long one "order" takes. A benchmark, not a test: run it on a machine that is otherwise idle.
//
//   node bench/orders.js                     starts an instance of this tree for each number of processes
//   node bench/orders.js --instance DIR      measures the instance that runs in DIR, of whatever tree
//   --processes 1,2,4   --seconds 20   --today ORDERS_PER_S (one process's figure measured before, for its goal)
//
// It reaches a server only through the instance's directory, so that it measures a server of any tree.

import { execFileSync } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { customerAddress, orderRequest, row } from '../test/requests.js';

const storeCount = 8;
const customerCount = 32;
// The goals: two processes place this many times the orders of one, and one is no slower than before.
const scaleGoal = 1.6;

const { values: options } = parseArgs({
  options: {
    instance: { type: 'string' },
    processes: { type: 'string', default: '1,2,4' },
    seconds: { type: 'string', default: '20' },
    today: { type: 'string' },
  },
});

/** A client of the instance's API, with the master key or a customer's session. */
function client(directory, extraHeaders = {}) {
  const { api } = JSON.parse(fs.readFileSync(path.join(directory, 'config.json'), 'utf8'));
  const headers = {
    'X-Parse-Application-Id': api.applicationId,
    'X-Parse-REST-API-Key': api.restApiKey,
    'Content-Type': 'application/json',
    ...extraHeaders,
  };
  const request = async (method, route, body) => {
    const response = await fetch(api.host + route, { method, headers, body: body && JSON.stringify(body) });
    const answer = await response.json();
    if (!response.ok) throw new Error(`${method} ${route}: ${answer.error}`);
    return answer;
  };
  return { request, run: async (name, data) => (await request('POST', `/functions/${name}`, data)).result };
}

function masterOf(directory) {
  const { masterKey } = JSON.parse(fs.readFileSync(path.join(directory, 'keys.json'), 'utf8'));
  return client(directory, { 'X-Parse-Master-Key': masterKey });
}

const farFuture = Math.floor(Date.now() / 1000) + 10 * 365 * 86_400;
const weekdays = ['sunday', 'monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday'];
const openAllDay = { is_open: true, open: { hour: 0, min: 0 }, close: { hour: 24, min: 0 } };

/** A store far from the demo's town that is always open and delivers for free, with one dish in unlimited stock. */
async function newStore(master) {
  const { objectId: store } = await master.request('POST', '/classes/Store', {
    name: 'Bench',
    isActive: true,
    isOpen: true,
    isVerified: true,
    location: { __type: 'GeoPoint', latitude: 0, longitude: 0 },
    openingHours: { is_active: true, ...Object.fromEntries(weekdays.map((day) => [day, openAllDay])) },
    deliveryType: { delivery: true, collect: true, sitin: true },
    paymentMethod: { online: true, cash: true },
    deliveryInformation: { price: 0, minimum_order: 0, distance: 8, zones: [] },
  });
  const { objectId: dish } = await master.request('POST', '/classes/Product', {
    isActive: true,
    startDate: 0,
    expirationDate: farFuture,
    storeObjectId: store,
    name: 'Dish',
    tag: 'product',
    status: 0,
    stock: -1,
    price: 30,
  });
  return { store, dish };
}

async function newCustomer(directory) {
  const { device_account_mail_domain: domain } = JSON.parse(fs.readFileSync(path.join(directory, 'config.json')));
  const [username, password] = [`${randomUUID()}@${domain}`, randomUUID()];
  const stranger = client(directory);
  const registration = { username, email: username, password, whatType: 'customer', temporaryUsername: true };
  await stranger.run('registerUser', registration);
  const user = await stranger.request('POST', '/login', { username, password });
  return { id: user.objectId, api: client(directory, { 'X-Parse-Session-Token': user.sessionToken }) };
}

const placeOrder = (customer, { store, dish }) =>
  customer.api.run(
    'order',
    orderRequest({
      customerObjectId: customer.id,
      storeObjectId: store,
      orderId: String(1000 + Math.floor(Math.random() * 9000)),
      customerInfo: { ...customerAddress, latitude: 0, longitude: 0.01 },
      itemObjectId: [row(dish)],
    }),
  );

const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];

/** Every customer orders again as soon as the last order is answered; the store then closes that order at once. */
async function measure(directory, seconds) {
  const master = masterOf(directory);
  const stores = [];
  for (let index = 0; index < storeCount; index++) stores.push(await newStore(master));
  const customers = await Promise.all(Array.from({ length: customerCount }, () => newCustomer(directory)));

  const durations = [];
  let failures = 0;
  const deadline = performance.now() + seconds * 1000;
  const orderUntilDeadline = async (customer, index) => {
    const store = stores[index % storeCount];
    while (performance.now() < deadline) {
      const start = performance.now();
      try {
        const { objectId } = await placeOrder(customer, store);
        durations.push(performance.now() - start);
        // Not timed: it only keeps the customer under the limit of orders in progress in one store.
        await master.request('PUT', `/classes/Order/${objectId}`, { status: 4 });
      } catch (error) {
        if (++failures === 1) console.error(error.message);
      }
    }
  };
  const begin = performance.now();
  await Promise.all(customers.map(orderUntilDeadline));
  const elapsed = (performance.now() - begin) / 1000;
  durations.sort((a, b) => a - b);
  return {
    perSecond: durations.length / elapsed,
    median: percentile(durations, 0.5),
    p99: percentile(durations, 0.99),
    failures,
  };
}

/** Starts an instance of this tree on `count` processes, measures it and removes it again. */
function withOwnInstance(count, work) {
  const script = new URL('../../scripts/backend', import.meta.url).pathname;
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'fuvo-bench-'));
  // A start that fails says why on its error output.
  const backend = (...words) =>
    execFileSync(script, words, {
      env: { ...process.env, FUVO_BACKEND_DIR: directory },
      stdio: ['ignore', 'ignore', 'inherit'],
    });
  return (async () => {
    try {
      backend('start', '--processes', String(count));
      return await work(directory);
    } finally {
      backend('stop');
      fs.rmSync(directory, { recursive: true, force: true });
    }
  })();
}

const seconds = Number(options.seconds);
const rows = [];
if (options.instance) {
  rows.push({ label: path.resolve(options.instance), ...(await measure(options.instance, seconds)) });
} else {
  for (const count of options.processes.split(',').map(Number)) {
    const label = `${count} ${count === 1 ? 'process' : 'processes'}`;
    rows.push({ label, count, ...(await withOwnInstance(count, (directory) => measure(directory, seconds))) });
  }
}

const fixed = (value, digits = 1) => value.toFixed(digits);
console.log(`${storeCount} stores, ${customerCount} customers at once, ${seconds} s each\n`);
console.log('| server | orders/s | median ms | p99 ms | failed |');
console.log('|---|---:|---:|---:|---:|');
for (const row of rows) {
  const figures = [fixed(row.perSecond), fixed(row.median), fixed(row.p99), row.failures];
  console.log(`| ${row.label} | ${figures.join(' | ')} |`);
}

const one = rows.find((row) => row.count === 1);
const two = rows.find((row) => row.count === 2);
const goals = [];
if (one && two) {
  const scale = two.perSecond / one.perSecond;
  goals.push([`2 processes at least ${scaleGoal} times 1`, `${fixed(scale, 2)} times`, scale >= scaleGoal]);
}
if (one && options.today) {
  const today = Number(options.today);
  goals.push([`1 process no slower than ${fixed(today)} orders/s`, `${fixed(one.perSecond)}`, one.perSecond >= today]);
}
if (goals.length > 0) {
  console.log('\n| goal | measured | met |\n|---|---:|---|');
  for (const [goal, measured, isMet] of goals) console.log(`| ${goal} | ${measured} | ${isMet ? 'yes' : 'no'} |`);
}
process.exitCode = goals.every(([, , isMet]) => isMet) && rows.every((row) => row.failures === 0) ? 0 : 1;
