// The commands behind scripts/backend.

import { defaultProcessCount, serverPid, serverProcesses, startServer, stopServer } from './instance/daemon.js';
import { State } from './instance/state.js';
import { masterClient } from './rest_client.js';

const storeActions = ['accept', 'ready', 'complete', 'cancel', 'message'];
const usage = `usage: scripts/backend start [--processes N] | stop | status | reset
       scripts/backend order [STORE] CODE ${storeActions.join(' | ')} TEXT`;
const usageExitCode = 2;
const notRunningExitCode = 3;
// More would only share the same cores and the same database.
const maxProcessCount = 16;

const state = State.fromEnvironment();

const processesText = (count) => (count === 1 ? '1 process' : `${count} processes`);

/** The number that `--processes N` names, or the default; undefined for anything else. */
function processCount(words) {
  if (words.length === 0) return defaultProcessCount;
  const [option, value] = words;
  const count = Number(value);
  const isCount = option === '--processes' && words.length === 2 && Number.isInteger(count);
  return isCount && count >= 1 && count <= maxProcessCount ? count : undefined;
}

async function start(...words) {
  const count = processCount(words);
  if (!count) return showUsage();
  if (serverPid(state)) {
    console.log(`already running at ${state.readConfig().api.host}`);
    return;
  }
  await startServer(state, count);
  console.log(`started at ${state.readConfig().api.host} on ${processesText(count)}`);
}

async function stop() {
  console.log((await stopServer(state)) ? 'stopped' : 'not running');
}

function status() {
  if (serverPid(state)) {
    const processes = serverProcesses(state);
    console.log(`running at ${state.readConfig().api.host} on ${processesText(processes.length)}`);
    for (const { pid, api } of processes) console.log(`process ${pid}: ${api ?? 'starting'}`);
  } else {
    console.log('not running');
    process.exitCode = notRunningExitCode;
  }
}

async function reset() {
  const count = serverProcesses(state).length;
  const wasRunning = await stopServer(state);
  state.removeData();
  console.log('data removed');
  if (wasRunning) await start('--processes', String(Math.max(count, 1)));
}

/** An order's objectId names it alone; the code that the app shows needs the store, as codes come round again. */
async function order(...words) {
  const [store, code, action, ...text] = storeActions.includes(words[1]) ? [undefined, ...words] : words;
  if (!code || !action) return showUsage();
  if (!serverPid(state)) throw new Error('not running; use scripts/backend start');
  const result = await masterClient(state).run('actAsStore', { store, code, action, text: text.join(' ') });
  console.log(`order ${result.orderId} (${result.objectId}): ${result.message}`);
}

function showUsage() {
  console.error(usage);
  process.exitCode = usageExitCode;
}

const commands = new Map(Object.entries({ start, stop, status, reset, order }));
const [name, ...rest] = process.argv.slice(2);
try {
  await (commands.get(name) ?? showUsage)(...rest);
} catch (error) {
  console.error(`backend: ${error.message}`);
  process.exitCode = 1;
}
