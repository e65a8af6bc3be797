// Runs the tests against the instance in FUVO_BACKEND_DIR when one runs there, else against a temporary one.

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { backend } from './command_line.js';

const testDirectory = fileURLToPath(new URL('.', import.meta.url));

function runTests(directory) {
  const files = fs.readdirSync(testDirectory).filter((name) => name.endsWith('.test.js'));
  const options = { cwd: testDirectory, env: { ...process.env, FUVO_BACKEND_DIR: directory }, stdio: 'inherit' };
  return spawnSync(process.execPath, ['--test', '--test-reporter=dot', ...files], options).status ?? 1;
}

async function runOnTemporaryInstance() {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'fuvo-backend-'));
  try {
    const { exitCode, output } = await backend(directory, 'start');
    if (exitCode === 0) return runTests(directory);
    console.error(output);
    return exitCode;
  } finally {
    await backend(directory, 'stop');
    fs.rmSync(directory, { recursive: true });
  }
}

const given = process.env.FUVO_BACKEND_DIR && path.resolve(process.env.INIT_CWD ?? '.', process.env.FUVO_BACKEND_DIR);
const isRunning = given && (await backend(given, 'status')).exitCode === 0;
process.exitCode = isRunning ? runTests(given) : await runOnTemporaryInstance();
