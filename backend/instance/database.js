// A private PostgreSQL cluster that lives in the instance's directory and ends with the server.

import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import readline from 'node:readline';

const installations = '/usr/lib/postgresql';
const role = 'fuvo';

// PostgreSQL refuses to run as root.
const isRoot = process.getuid() === 0;
const ownerUnderRoot = 'postgres';

// The programs get the cluster's directory as an open descriptor, because their user may not be
// allowed to walk the path to it (a clone below /root, a temporary directory).
const clusterPath = '/proc/self/fd/3';

function program(name) {
  const versions = fs.existsSync(installations) ? fs.readdirSync(installations).sort((a, b) => b - a) : [];
  const version = versions.find((candidate) => fs.existsSync(`${installations}/${candidate}/bin/postgres`));
  if (!version) throw new Error('PostgreSQL is not installed; run scripts/setup');
  return `${installations}/${version}/bin/${name}`;
}

function launch(directory, name, options) {
  const asOwner = isRoot ? ['--reuid', ownerUnderRoot, '--regid', ownerUnderRoot, '--clear-groups'] : [];
  const descriptor = fs.openSync(directory, 'r');
  const child = spawn('setpriv', [...asOwner, '--pdeathsig', 'INT', program(name), ...options], {
    cwd: '/',
    env: { PATH: process.env.PATH, PGDATA: clusterPath, LC_ALL: 'C.UTF-8' },
    stdio: ['pipe', 'ignore', 'pipe', descriptor],
  });
  fs.closeSync(descriptor);
  child.stderr.pipe(process.stderr, { end: false });
  return child;
}

async function runToEnd(directory, name, options, input) {
  const child = launch(directory, name, options);
  child.stdin.end(input);
  const [exitCode] = await once(child, 'close');
  if (exitCode !== 0) throw new Error(`${name} failed; scripts/setup installs PostgreSQL with PostGIS`);
}

async function createCluster(directory, password) {
  fs.mkdirSync(directory, { mode: 0o700 });
  if (isRoot) execFileSync('chown', [`${ownerUnderRoot}:`, directory]);
  const access = [`--username=${role}`, '--auth-local=reject', '--auth-host=scram-sha-256'];
  await runToEnd(directory, 'initdb', [...access, '--encoding=UTF8', '--no-sync']);
  const settings = ['-c', 'log_checkpoints=off', '-c', 'log_min_error_statement=panic'];
  const statements = [
    'CREATE EXTENSION postgis',
    // Not earlier: the extension's script provokes errors and catches them.
    'SET exit_on_error = on',
    'SELECT postgis_version()',
    `ALTER ROLE ${role} PASSWORD '${password}'`,
  ];
  await runToEnd(directory, 'postgres', ['--single', '-F', ...settings, 'postgres'], `${statements.join('\n')}\n`);
}

async function freePort() {
  const probe = net.createServer().listen(0, '127.0.0.1');
  await once(probe, 'listening');
  const { port } = probe.address();
  await once(probe.close(), 'close');
  return port;
}

/** Starts the cluster in `directory`, creating it when there is none, and returns when it takes connections. */
export async function startDatabase(directory, password) {
  if (!fs.existsSync(directory)) await createCluster(directory, password);
  const port = await freePort();
  const settings = {
    port,
    listen_addresses: '127.0.0.1',
    unix_socket_directories: '',
    shared_buffers: '32MB',
    // Each server process keeps two pools of ten connections: Parse Server's and the books'. This is room for the
    // most processes that `scripts/backend start` runs.
    max_connections: 350,
    dynamic_shared_memory_type: 'mmap',
    synchronous_commit: 'off',
    jit: 'off',
    log_checkpoints: 'off',
    log_min_error_statement: 'panic',
  };
  const options = Object.entries(settings).flatMap(([name, value]) => ['-c', `${name}=${value}`]);
  const postgres = launch(directory, 'postgres', options);
  const ended = once(postgres, 'exit');
  await new Promise((resolve, reject) => {
    readline.createInterface(postgres.stderr).on('line', (line) => {
      if (line.includes('ready to accept connections')) resolve();
    });
    ended.then(() => reject(new Error('PostgreSQL ended while starting')), reject);
  });
  return {
    uri: `postgres://${role}:${password}@127.0.0.1:${port}/postgres`,
    ended,
    stop() {
      postgres.kill('SIGINT');
      return ended;
    },
  };
}
