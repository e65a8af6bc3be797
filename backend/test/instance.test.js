// scripts/backend itself, on an instance of this test's own.

import assert from 'node:assert/strict';
import { once } from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { State } from '../instance/state.js';
import { masterClient, RestClient } from '../rest_client.js';
import { backend } from './command_line.js';

test('an instance starts once, keeps its data on another port, says why it fails and can be reset', async (context) => {
  const state = new State(fs.mkdtempSync(path.join(os.tmpdir(), 'fuvo backend ')));
  const run = (command) => backend(state.directory, command);
  const squatter = net.createServer();
  context.after(async () => {
    squatter.close();
    await run('stop');
    fs.rmSync(state.directory, { recursive: true });
  });

  assert.equal((await run('status')).exitCode, 3);
  const starts = await Promise.all([run('start'), run('start')]);
  assert.deepEqual(starts.map(({ output }) => output.split(' at ')[0]).sort(), ['already running', 'started']);
  assert.equal((await run('status')).exitCode, 0);
  await masterClient(state).update('Store', 'pizzeria', { name: 'Renamed' });

  assert.equal((await run('stop')).output, 'stopped\n');
  await once(squatter.listen(new URL(state.readConfig().api.host).port, '127.0.0.1'), 'listening');
  assert.equal((await run('start')).exitCode, 0);
  assert.equal((await masterClient(state).get('Store', 'pizzeria')).name, 'Renamed');
  assert.equal(
    (await masterClient(state).get('Promote', 'banner-about')).url,
    `${state.readConfig().geocoding.host}/about`,
  );

  await run('stop');
  state.remove('database/PG_VERSION');
  const failed = await run('start');
  assert.equal(failed.exitCode, 1);
  assert.match(failed.output, /PG_VERSION/);
  assert.equal((await run('reset')).exitCode, 0);
  assert.ok(!state.has('database') && !state.has('seeded'));
});

test('the server runs on the processes asked for, starts again any that ends, and stops them all', async (context) => {
  const state = new State(fs.mkdtempSync(path.join(os.tmpdir(), 'fuvo backend ')));
  const run = (...words) => backend(state.directory, ...words);
  context.after(async () => {
    await run('stop');
    fs.rmSync(state.directory, { recursive: true });
  });
  const processes = async () => (await run('status')).output.match(/^process \d+: .*$/gm) ?? [];
  // An ended process that nobody has waited for yet has an empty command line.
  const isRunning = (pid) => fs.existsSync(`/proc/${pid}`) && fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8') !== '';

  for (const words of [['--processes', '0'], ['--processes', 'two'], ['--processes'], ['--threads', '2']]) {
    assert.equal((await run('start', ...words)).exitCode, 2, words.join(' '));
  }
  assert.match((await run('start', '--processes', '3')).output, /^started at .* on 3 processes\n$/);
  const apis = JSON.parse(state.read('processes.json'));
  assert.equal(new Set(apis).size, 3);
  assert.deepEqual(
    (await processes()).map((line) => line.split(': ')[1]),
    apis,
  );
  // Each process answers on its own address, and the one that the app knows hands requests to all of them.
  const { api } = state.readConfig();
  for (const host of [...apis, api.host]) {
    const client = new RestClient({ ...api, host });
    assert.equal((await client.get('Store', 'pizzeria')).objectId, 'pizzeria');
  }

  // A server process that ends is started again, and so is the front with all of them.
  const runningNow = () => JSON.parse(state.read('processes.json'));
  const [ended, endedApi] = (await processes())[0].replace(/^process /, '').split(': ');
  const [, front] = state.read('server.pid').split('\n');
  for (const [pid, isGone] of [
    [ended, () => !runningNow().includes(endedApi)],
    [front, () => !state.read('server.pid').split('\n').includes(front)],
  ]) {
    process.kill(Number(pid), 'SIGKILL');
    const isBack = () => isGone() && runningNow().length === 3;
    for (let round = 0; round < 300 && !isBack(); round++) await sleep(100);
    assert.ok(isBack(), state.read('server.pid'));
    assert.equal((await processes()).length, 3);
    assert.ok(!(await processes()).some((line) => line.startsWith(`process ${pid}:`)));
    assert.equal((await masterClient(state).get('Store', 'pizzeria')).objectId, 'pizzeria');
  }
  const pids = state.read('server.pid').trim().split('\n').map((line) => Number(line.split(' ')[0]));
  assert.equal((await run('stop')).output, 'stopped\n');
  assert.deepEqual(pids.filter(isRunning), []);
});
