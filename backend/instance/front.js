// The local server: the database, the server processes on it and, on the one loopback port that the app knows, the
// front that hands each request to the next of them. The front also keeps what the processes share in memory: the
// push service, whose mailboxes every process posts to, and Parse Server's cache of sessions and roles.

import { once } from 'node:events';
import http from 'node:http';
import express from 'express';
import { relinkDemo, seedDemo } from '../demo/seed.js';
import { masterClient } from '../rest_client.js';
import { PictureStore } from '../services/picture_store.js';
import { PushService } from '../services/push.js';
import { Signer } from '../services/signer.js';
import { appSettings } from './app_settings.js';
import { startDatabase } from './database.js';
import { ServerProcesses } from './processes.js';
import { CacheKeeper } from './shared_cache.js';
import { State } from './state.js';

// Longer than a client keeps an idle connection, so that none is closed under a request.
const keepAliveMs = 300_000;
// Shorter than a server process keeps an idle connection, for the same reason.
const toProcesses = new http.Agent({ keepAlive: true, timeout: 60_000 });
// These concern one connection, not the request that it carries.
const hopByHop = new Set(['connection', 'keep-alive', 'transfer-encoding', 'upgrade', 'proxy-connection']);

/** Prefers the last run's port, which apps that are still running and saved picture addresses point to. */
async function listen(server, lastConfig) {
  const listenOn = (port) => once(server.listen(port, '127.0.0.1'), 'listening');
  await listenOn(lastConfig ? Number(new URL(lastConfig.api.host).port) : 0).catch(() => listenOn(0));
  return `http://127.0.0.1:${server.address().port}`;
}

function answerFailure(response, status, error) {
  response.writeHead(status, { 'Content-Type': 'application/json' }).end(JSON.stringify({ code: 1, error }));
}

const endToEnd = (headers) => Object.fromEntries(Object.entries(headers).filter(([name]) => !hopByHop.has(name)));

/** Hands the request to the next server process and its answer back; each request goes to one process, once. */
function forwardTo(processes) {
  return (request, response) => {
    const target = processes.next();
    if (!target) return answerFailure(response, 503, 'The server is starting again.');
    const { port } = new URL(target.api);
    const forwarded = http.request({
      host: '127.0.0.1',
      port,
      method: request.method,
      path: request.url,
      headers: endToEnd(request.headers),
      agent: toProcesses,
    });
    forwarded.on('response', (answer) => {
      response.writeHead(answer.statusCode, endToEnd(answer.headers));
      answer.pipe(response);
    });
    forwarded.on('error', () => {
      if (response.headersSent) response.destroy();
      else answerFailure(response, 502, 'The server process ended under the request.');
    });
    response.on('close', () => response.writableFinished || forwarded.destroy());
    request.pipe(forwarded);
  };
}

/**
 * Which processes run, for `scripts/backend status` and `stop`: the keeper that started the front, the front and the
 * server processes, with the API of each, which `processes.json` also lists for tests that pick one.
 */
function writeProcesses(state, processes) {
  const running = processes.running;
  const lines = [process.ppid, process.pid, ...running.map(({ pid, api }) => (api ? `${pid} ${api}` : pid))];
  state.write('server.pid', `${lines.join('\n')}\n`);
  state.writeJson('processes.json', running.map(({ api }) => api).filter(Boolean));
}

/** A signal, a database that ends or a replacement that cannot start stops everything; the front ends last. */
function endTogether(server, database, processes) {
  let isEnding = false;
  const end = async (exitCode) => {
    if (isEnding) return;
    isEnding = true;
    server.close();
    await processes.stop();
    await database.stop();
    process.exit(exitCode);
  };
  database.ended.then(() => end(1));
  for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, () => end(0));
  return (error) => {
    console.error(`${error.message}; the server stops`);
    end(1);
  };
}

async function main(state, count) {
  // A first start that was cut short leaves half a database behind.
  if (!state.has('seeded')) state.removeData();
  const keys = state.readKeys();
  const database = await startDatabase(state.path('database'), keys.databasePassword);
  // Only the push service's few requests go through express: the rest are handed on as they come, which keeps the
  // front's part of each request small.
  const pushApp = express();
  let forward;
  const isPush = (url) => url === '/push' || url.startsWith('/push/') || url.startsWith('/push?');
  const server = http.createServer({ keepAliveTimeout: keepAliveMs }, (request, response) =>
    isPush(request.url) ? pushApp(request, response) : forward(request, response),
  );
  const origin = await listen(server, state.readConfig());
  const config = appSettings(origin, keys);
  state.writeJson('config.json', config);
  state.write('master-key', keys.masterKey);
  const push = new PushService(config.push, new Signer(keys.signingKey));
  const cache = new CacheKeeper();
  const pushCalls = new Map([
    ['notify', (...args) => push.notify(...args)],
    ['replaceTopics', (...args) => push.replaceTopics(...args)],
  ]);
  const processes = new ServerProcesses({
    count,
    settings: { directory: state.directory, databaseURI: database.uri, origin },
    onMessage: (message, child) => {
      if (message.push) pushCalls.get(message.push[0])?.(...message.push.slice(1));
      if (message.cache) child.send({ cacheAnswer: message.id, value: cache.call(message.cache) });
    },
    onChange: () => writeProcesses(state, processes),
    // Declared below, and called only once the processes have started.
    onFailure: (error) => stopForGood(error),
  });
  const stopForGood = endTogether(server, database, processes);
  pushApp.use('/push', push.router());
  forward = forwardTo(processes);
  await processes.start();

  const seededOrigin = state.read('seeded');
  if (!seededOrigin) await seedDemo(masterClient(state), origin, new PictureStore(state));
  else if (seededOrigin !== origin) await relinkDemo(masterClient(state), origin);
  state.write('seeded', origin);
  process.send('ready');
}

try {
  await main(new State(process.argv[2]), Number(process.argv[3]));
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
