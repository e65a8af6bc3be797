// What the stand-ins keep and spend stays bounded whatever anyone sends them.

import assert from 'node:assert/strict';
import { once } from 'node:events';
import http from 'node:http';
import { test } from 'node:test';
import { Worker } from 'node:worker_threads';
import express from 'express';
import { search } from '../services/geocoding.js';
import { pushLimits, PushService } from '../services/push.js';
import { Signer } from '../services/signer.js';

const settings = { applicationId: 'app', senderNumber: '1' };

/** A push service of the test's own, on a port of its own. */
async function pushService(context) {
  const service = new PushService(settings, new Signer('key'));
  const server = http.createServer(express().use(service.router()));
  await once(server.listen(0, '127.0.0.1'), 'listening');
  context.after(() => server.close());
  const host = `http://127.0.0.1:${server.address().port}`;
  const request = async (method, path, token, body) => {
    const headers = { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' };
    const response = await fetch(host + path, { method, headers, body: body && JSON.stringify(body) });
    return { status: response.status, body: await response.json() };
  };
  const install = async (deviceId) => {
    const { id, token } = (await request('POST', '/devices', '', { ...settings, deviceId })).body;
    return { id, call: (method, path, body) => request(method, `/devices/${id}${path}`, token, body) };
  };
  return { service, install };
}

test('an install keeps a bounded number of tags of bounded length, from the app and its topics', async (context) => {
  const { service, install } = await pushService(context);
  const phone = await install('phone');
  const long = 'x'.repeat(pushLimits.tagLength + 1);
  assert.equal((await phone.call('PUT', `/tags/${long}`, { value: 'true' })).status, 400);
  assert.equal((await phone.call('PUT', '/tags/city', { value: long })).status, 400);
  assert.equal((await phone.call('PUT', '/tags/city', { value: 'krakow' })).status, 200);

  const topics = Array.from({ length: pushLimits.tagsPerInstall * 3 }, (_, index) => `store-${index}`);
  service.replaceTopics(phone.id, [], [...topics, long]);
  const tags = (await phone.call('GET', '/tags')).body;
  assert.equal(Object.keys(tags).length, pushLimits.tagsPerInstall);
  assert.equal(tags.city, 'krakow');
  assert.equal((await phone.call('PUT', '/tags/one_more', { value: 'true' })).status, 400);
  // A tag that it has may still change, and one given up makes room.
  assert.equal((await phone.call('PUT', '/tags/city', { value: 'gdansk' })).status, 200);
  service.replaceTopics(phone.id, ['store-0'], []);
  assert.equal((await phone.call('PUT', '/tags/one_more', { value: 'true' })).status, 200);
});

test('the push service forgets the installs used the longest ago, not those in use', async (context) => {
  const { service, install } = await pushService(context);
  const [idle, busy] = [await install('idle'), await install('busy')];
  for (const phone of [idle, busy]) await phone.call('PUT', '/tags/city', { value: 'krakow' });
  // The ids of records that anyone may write, such as a device's push id, count as installs too.
  for (let index = 0; index < pushLimits.installs; index++) {
    service.notify(`id-${index}`, { message: 'x' });
    if (index % 100 === 0) await busy.call('GET', '/tags');
  }
  service.notify('x'.repeat(pushLimits.tagLength + 1), { message: 'x' });
  assert.deepEqual((await idle.call('GET', '/tags')).body, {});
  assert.deepEqual((await busy.call('GET', '/tags')).body, { city: 'krakow' });
});

/** The search's answer in a thread of its own, or a failure once it has taken longer than a pass would. */
async function searchBounded(text) {
  const code = `const { parentPort, workerData } = require('node:worker_threads');
    import(workerData.module).then(({ search }) => parentPort.postMessage(search(workerData.text)));`;
  const module = new URL('../services/geocoding.js', import.meta.url).href;
  const thread = new Worker(code, { eval: true, workerData: { module, text } });
  const timeout = setTimeout(() => thread.terminate(), 10_000);
  try {
    return await new Promise((resolve, reject) => {
      thread.once('message', resolve);
      thread.once('error', reject);
      thread.once('exit', () => reject(new Error('the search did not answer within 10 s')));
    });
  } finally {
    clearTimeout(timeout);
    await thread.terminate();
  }
}

test('an address search reads a long run of blanks in one pass, and reads an address as before', async () => {
  // Each takes a minute when the blanks are read again for every place where the number might start.
  assert.deepEqual(await searchBounded(`a${' '.repeat(300_000)}b`), []);
  assert.deepEqual(await searchBounded(`a${' '.repeat(300_000)}1 b`), []);
  const found = (text) => search(text).map(({ street, housenumber }) => `${street} ${housenumber}`);
  assert.deepEqual(found('ul. Długa   5,  Kraków'), ['Długa 5']);
  assert.deepEqual(found('DLUGA\t5,krakow'), ['Długa 5']);
  assert.ok(found('długa').length >= 1);
});
