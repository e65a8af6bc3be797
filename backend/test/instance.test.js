// scripts/backend itself, on an instance of this test's own.

import assert from 'node:assert/strict';
import { once } from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { State } from '../instance/state.js';
import { masterClient } from '../rest_client.js';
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
