// The server process: the database, Parse Server and the stand-in services behind one loopback port.

import { once } from 'node:events';
import http from 'node:http';
import express from 'express';
import { ParseServer } from 'parse-server';
import { oneDevicePerInstall } from './cloud/devices.js';
import { registerCloudCode } from './cloud/main.js';
import { removeEveryAbandonedOrder } from './cloud/orders.js';
import { relinkDemo, seedDemo } from './demo/seed.js';
import { appSettings } from './instance/app_settings.js';
import { startDatabase } from './instance/database.js';
import { repeatEvery } from './instance/schedule.js';
import { State } from './instance/state.js';
import { masterClient } from './rest_client.js';
import { schemas } from './schema.js';
import { geocodingRouter } from './services/geocoding.js';
import { Outbox } from './services/outbox.js';
import { pagesRouter } from './services/pages.js';
import { PaymentService } from './services/payment.js';
import { PictureStore } from './services/picture_store.js';
import { PushService } from './services/push.js';
import { Signer } from './services/signer.js';

// Longer than a client keeps an idle connection, so that none is closed under a request.
const keepAliveMs = 300_000;
// An order left on the payment page is removed within a minute of its time: the next sweep starts this long after the
// last one ended, to which come that sweep's own length, its wait for its turn and the second that times are kept to.
const abandonedOrdersSweepMs = 30_000;

/** Prefers the last run's port, which apps that are still running and saved picture addresses point to. */
async function listen(server, lastConfig) {
  const listenOn = (port) => once(server.listen(port, '127.0.0.1'), 'listening');
  await listenOn(lastConfig ? Number(new URL(lastConfig.api.host).port) : 0).catch(() => listenOn(0));
  return `http://127.0.0.1:${server.address().port}`;
}

async function startParse(url, keys, databaseURI, services) {
  const parse = new ParseServer({
    appName: 'Fuvo food',
    appId: keys.applicationId,
    restAPIKey: keys.restApiKey,
    masterKey: keys.masterKey,
    maintenanceKey: keys.maintenanceKey,
    serverURL: url,
    publicServerURL: url,
    databaseURI,
    schema: { definitions: schemas },
    cloud: () => registerCloudCode(services),
    filesAdapter: services.pictures,
    emailAdapter: services.outbox,
    fileUpload: { enableForAuthenticatedUser: false },
    enableAnonymousUsers: false,
    allowCustomObjectId: true,
    logLevel: 'error',
    // These entries would repeat what the customer sent, passwords and addresses included.
    logLevels: { cloudFunctionError: 'silent', triggerBeforeError: 'silent' },
  });
  await parse.start();
  return parse.app;
}

/** A signal stops the jobs and the database, and the process ends when the database does, for whatever reason. */
function endTogether(server, database, jobs) {
  let exitCode = 1;
  database.ended.then(() => process.exit(exitCode));
  for (const signal of ['SIGTERM', 'SIGINT']) {
    process.on(signal, () => {
      exitCode = 0;
      jobs.forEach((job) => job.stop());
      server.close();
      database.stop();
    });
  }
}

async function main(state) {
  // A first start that was cut short leaves half a database behind.
  if (!state.has('seeded')) state.removeData();
  const keys = state.readKeys();
  const database = await startDatabase(state.path('database'), keys.databasePassword);
  const app = express();
  const server = http.createServer({ keepAliveTimeout: keepAliveMs }, app);
  const jobs = [];
  endTogether(server, database, jobs);

  const origin = await listen(server, state.readConfig());
  const config = appSettings(origin, keys);
  state.writeJson('config.json', config);
  state.write('master-key', keys.masterKey);

  const signer = new Signer(keys.signingKey);
  const services = {
    outbox: new Outbox(state),
    payment: new PaymentService(origin, signer),
    pictures: new PictureStore(state),
    push: new PushService(config.push, signer),
  };
  app.use('/parse', oneDevicePerInstall(keys), await startParse(config.api.host, keys, database.uri, services));
  jobs.push(repeatEvery(abandonedOrdersSweepMs, removeEveryAbandonedOrder));
  app.use('/push', services.push.router());
  app.use(services.payment.router(), geocodingRouter(keys.geocodingKey), pagesRouter(services.outbox));

  const seededOrigin = state.read('seeded');
  if (!seededOrigin) await seedDemo(masterClient(state), origin, services.pictures);
  else if (seededOrigin !== origin) await relinkDemo(masterClient(state), origin);
  state.write('seeded', origin);
  process.send('ready');
}

try {
  await main(new State(process.argv[2]));
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
