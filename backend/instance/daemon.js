// Runs the local server in the background and finds it again.

import { fork } from 'node:child_process';
import fs from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const keeperScript = fileURLToPath(new URL('keeper.js', import.meta.url));
const startTimeoutMs = 120_000;
const stopTimeoutMs = 30_000;
const pollMs = 25;
const shownLogLines = 15;

/** What `scripts/backend start` runs when it is not told otherwise. */
export const defaultProcessCount = 2;

/** Tells this instance's processes from a process that has since been given the same id. */
function isServer(pid, state) {
  try {
    return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0').includes(fs.realpathSync(state.directory));
  } catch {
    return false;
  }
}

/** The keeper's process id, the front's, then each server process's id and, once it answers, its API. */
function recordedProcesses(state) {
  const lines = (state.read('server.pid') ?? '').split('\n').filter(Boolean);
  return lines.map((line) => {
    const [pid, api] = line.split(' ');
    return { pid: Number(pid), api };
  });
}

/** The process to stop: the keeper, or the front should the keeper be gone; undefined when neither runs. */
export function serverPid(state) {
  const [keeper, front] = recordedProcesses(state);
  return [keeper, front].find((recorded) => recorded && isServer(recorded.pid, state))?.pid;
}

/** The server processes behind a running front, each with its id and, once it answers, its API. */
export function serverProcesses(state) {
  if (!serverPid(state)) return [];
  return recordedProcesses(state)
    .slice(2)
    .filter(({ pid }) => isServer(pid, state));
}

/** Returns once the server answers requests on `count` processes; throws with the end of its log when it does not. */
export async function startServer(state, count = defaultProcessCount) {
  if (!fs.existsSync(new URL('../node_modules', import.meta.url))) {
    throw new Error('its packages are not installed; run scripts/setup');
  }
  const log = fs.openSync(state.path('server.log'), 'w', 0o600);
  const keeper = fork(keeperScript, [fs.realpathSync(state.directory), String(count)], {
    cwd: state.directory,
    detached: true,
    // Parse Server then logs to its output alone.
    env: { ...process.env, PARSE_SERVER_LOGS_FOLDER: 'null' },
    stdio: ['ignore', log, log, 'ipc'],
  });
  const timeout = setTimeout(() => keeper.kill(), startTimeoutMs);
  const isReady = await new Promise((resolve) => {
    keeper.once('message', () => resolve(true));
    keeper.once('exit', () => resolve(false));
  });
  clearTimeout(timeout);
  if (!isReady) {
    const lines = state.read('server.log').trimEnd().split('\n');
    const lastLines = lines.filter((line) => !line.includes('DeprecationWarning')).slice(-shownLogLines);
    throw new Error(`could not start; ${state.path('server.log')} ends with:\n${lastLines.join('\n')}`);
  }
  keeper.disconnect();
  keeper.unref();
}

/** Returns once the front, every server process and the database have ended, with whether it was running. */
export async function stopServer(state) {
  const pid = serverPid(state);
  if (!pid) return false;
  const pids = recordedProcesses(state).map((recorded) => recorded.pid);
  process.kill(pid, 'SIGTERM');
  const deadline = Date.now() + stopTimeoutMs;
  while (pids.some((each) => isServer(each, state))) {
    if (Date.now() > deadline) throw new Error(`process ${pids.find((each) => isServer(each, state))} does not stop`);
    await sleep(pollMs);
  }
  state.remove('server.pid');
  return true;
}
