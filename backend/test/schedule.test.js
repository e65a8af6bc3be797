// The server processes' own schedule for their background jobs, on a clock that the test moves.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { repeatEvery } from '../cloud/repeat_every.js';

test('a job runs once a minute after its last run, also after a failure, until it is stopped', async (context) => {
  context.mock.timers.enable({ apis: ['setTimeout'] });
  const minute = 60_000;
  let finish;
  const work = context.mock.fn(
    () =>
      new Promise((resolve, reject) => {
        finish = { resolve, reject };
      }),
  );
  const logged = [];
  const job = repeatEvery(minute, work, (error) => logged.push(error.message));
  const settle = () => new Promise(setImmediate);

  context.mock.timers.tick(minute - 1);
  assert.equal(work.mock.callCount(), 0);
  context.mock.timers.tick(1);
  assert.equal(work.mock.callCount(), 1);
  // A run that takes long is not overtaken by the next.
  context.mock.timers.tick(2 * minute);
  assert.equal(work.mock.callCount(), 1);
  finish.reject(new Error('database gone'));
  await settle();
  assert.deepEqual(logged, ['database gone']);
  context.mock.timers.tick(minute);
  assert.equal(work.mock.callCount(), 2);
  finish.resolve();
  await settle();

  job.stop();
  context.mock.timers.tick(10 * minute);
  assert.equal(work.mock.callCount(), 2);
});
