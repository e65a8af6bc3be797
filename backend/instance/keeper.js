// Keeps the local server running: starts the front and, should it end after it once answered, starts it again. A
// start that fails is not hidden: the first one fails `scripts/backend start`, and once a few starts again in a row
// have failed the keeper gives up, as `server.log` says.

import { fork } from 'node:child_process';
import { once } from 'node:events';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const frontScript = fileURLToPath(new URL('front.js', import.meta.url));
// The database of the front that ended takes a moment to stop, so a start again may fail once or twice.
const restartAttempts = 3;
const restartDelayMs = 2_000;

const [directory, count] = process.argv.slice(2);
let front;
let isStopping = false;

/** Starts the front and returns whether it got to answer requests; `front` is then the running one. */
async function startFront() {
  front = fork(frontScript, [directory, count], { stdio: ['ignore', 'inherit', 'inherit', 'ipc'] });
  return Promise.race([once(front, 'message').then(() => true), once(front, 'exit').then(() => false)]);
}

for (const signal of ['SIGTERM', 'SIGINT']) {
  process.on(signal, () => {
    isStopping = true;
    front?.kill('SIGTERM');
  });
}

if (!(await startFront())) process.exit(1);
process.send('ready');
process.disconnect();

for (;;) {
  const [code, signal] = front.exitCode === null && front.signalCode === null ? await once(front, 'exit') : [];
  if (isStopping) process.exit(0);
  console.error(`the front ended (${signal ?? `exit code ${code ?? front.exitCode}`}); starting it again`);
  let isBack = false;
  for (let attempt = 0; attempt < restartAttempts && !isBack && !isStopping; attempt++) {
    await sleep(restartDelayMs);
    if (!isStopping) isBack = await startFront();
  }
  if (isStopping) process.exit(0);
  if (!isBack) {
    console.error(`the front did not start again in ${restartAttempts} attempts; the server stays stopped`);
    process.exit(1);
  }
}
