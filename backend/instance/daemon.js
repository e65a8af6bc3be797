// Runs server.js in the background and finds it again.

import { fork } from 'node:child_process';
import fs from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const serverScript = fileURLToPath(new URL('../server.js', import.meta.url));
const startTimeoutMs = 120_000;
const stopTimeoutMs = 20_000;
const pollMs = 25;
const shownLogLines = 15;

/** Tells this instance's server from a process that has since been given the same id. */
function isServer(pid, state) {
  try {
    return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0').includes(fs.realpathSync(state.directory));
  } catch {
    return false;
  }
}

/** The process id of the instance's server, or undefined when it does not run. */
export function serverPid(state) {
  const pid = Number(state.read('server.pid'));
  return pid && isServer(pid, state) ? pid : undefined;
}

/** Returns once the server answers requests; throws with the end of its log when it does not get there. */
export async function startServer(state) {
  if (!fs.existsSync(new URL('../node_modules', import.meta.url))) {
    throw new Error('its packages are not installed; run scripts/setup');
  }
  const log = fs.openSync(state.path('server.log'), 'w', 0o600);
  const server = fork(serverScript, [fs.realpathSync(state.directory)], {
    cwd: state.directory,
    detached: true,
    // Parse Server then logs to its output alone.
    env: { ...process.env, PARSE_SERVER_LOGS_FOLDER: 'null' },
    stdio: ['ignore', log, log, 'ipc'],
  });
  const timeout = setTimeout(() => server.kill(), startTimeoutMs);
  const isReady = await new Promise((resolve) => {
    server.once('message', () => resolve(true));
    server.once('exit', () => resolve(false));
  });
  clearTimeout(timeout);
  if (!isReady) {
    const lines = state.read('server.log').trimEnd().split('\n');
    const lastLines = lines.filter((line) => !line.includes('DeprecationWarning')).slice(-shownLogLines);
    throw new Error(`could not start; ${state.path('server.log')} ends with:\n${lastLines.join('\n')}`);
  }
  state.write('server.pid', String(server.pid));
  server.disconnect();
  server.unref();
}

/** Returns once the server and its database have ended, with whether it was running. */
export async function stopServer(state) {
  const pid = serverPid(state);
  if (!pid) return false;
  process.kill(pid, 'SIGTERM');
  const deadline = Date.now() + stopTimeoutMs;
  while (isServer(pid, state)) {
    if (Date.now() > deadline) throw new Error(`process ${pid} does not stop`);
    await sleep(pollMs);
  }
  state.remove('server.pid');
  return true;
}
