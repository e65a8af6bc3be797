// One server process: Parse Server with the cloud code and the stand-in services that keep nothing in memory, on a
// loopback port of its own. The front (instance/front.js) starts it, hands it the database and the address that
// the app uses, forwards requests to it and keeps the push service for every process.

import { once } from 'node:events';
import http from 'node:http';
import express from 'express';
import { ParseServer } from 'parse-server';
import { oneDevicePerInstall } from './cloud/devices.js';
import { registerCloudCode } from './cloud/main.js';
import { CacheInFront } from './instance/shared_cache.js';
import { State } from './instance/state.js';
import { schemas } from './schema.js';
import { geocodingRouter } from './services/geocoding.js';
import { Outbox } from './services/outbox.js';
import { pagesRouter } from './services/pages.js';
import { PaymentService } from './services/payment.js';
import { PictureStore } from './services/picture_store.js';
import { Signer } from './services/signer.js';

// Longer than the front keeps an idle connection, so that none is closed under a request.
const keepAliveMs = 300_000;
// What a request that is under way when the process is told to stop may still take.
const stopGraceMs = 5_000;

/** Hands the pushes to the front, in whose process the push service keeps every install's mailbox. */
const pushThroughFront = {
  notify: (id, notification) => process.send({ push: ['notify', id, notification] }),
  replaceTopics: (id, oldTopics, newTopics) => process.send({ push: ['replaceTopics', id, oldTopics, newTopics] }),
};

async function startParse(ownApi, publicApi, keys, databaseURI, services) {
  const parse = new ParseServer({
    appName: 'Fuvo food',
    appId: keys.applicationId,
    restAPIKey: keys.restApiKey,
    masterKey: keys.masterKey,
    maintenanceKey: keys.maintenanceKey,
    serverURL: ownApi,
    publicServerURL: publicApi,
    databaseURI,
    schema: { definitions: schemas },
    cloud: () => registerCloudCode(services),
    cacheAdapter: new CacheInFront(),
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

/** Stops taking requests on a signal, and ends when those under way have been answered or after a grace. */
function stopOnSignal(server) {
  const stop = () => {
    server.close(() => process.exit(0));
    server.closeIdleConnections();
    setTimeout(() => process.exit(0), stopGraceMs).unref();
  };
  for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, stop);
  // A front that has ended forwards nothing more.
  process.on('disconnect', () => process.exit(1));
}

async function main(state, { databaseURI, origin }) {
  const keys = state.readKeys();
  const app = express();
  const server = http.createServer({ keepAliveTimeout: keepAliveMs }, app);
  stopOnSignal(server);
  await once(server.listen(0, '127.0.0.1'), 'listening');
  const ownApi = `http://127.0.0.1:${server.address().port}/parse`;

  const signer = new Signer(keys.signingKey);
  const services = {
    outbox: new Outbox(state),
    payment: new PaymentService(origin, signer),
    pictures: new PictureStore(state),
    push: pushThroughFront,
  };
  const parse = await startParse(ownApi, `${origin}/parse`, keys, databaseURI, services);
  app.use('/parse', oneDevicePerInstall(keys), parse);
  app.use(services.payment.router(), geocodingRouter(keys.geocodingKey), pagesRouter(services.outbox));
  process.send({ ready: ownApi });
}

const [settings] = await once(process, 'message');
try {
  await main(new State(process.argv[2]), settings);
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
