// One `Device` per user and install. A login that is sent twice, or whose answer is lost, creates the device again;
// the second creation answers the first record instead of adding one, or every push would arrive twice.
//
// Parse Server cannot answer another record from a trigger, so this stands in front of its class route. Creations
// of the same device wait for each other on a lock of the database, in whichever process they arrive, so two of them
// in flight cannot both find none; the unique index on the user and the install refuses any that comes another way.

import { finished } from 'node:stream/promises';
import express from 'express';
import { asMaster, isText, where } from './common.js';
import { inTurnFor, LockSpace } from './database.js';

/** The id of the user whose session this is; undefined for none, and Parse Server then refuses it itself. */
async function userOfSession(sessionToken) {
  const session = await new Parse.Query('_Session')
    .equalTo('sessionToken', sessionToken)
    .first({ sessionToken })
    .catch((error) => {
      if (error.code !== Parse.Error.INVALID_SESSION_TOKEN) throw error;
    });
  return session?.get('user')?.id;
}

/** Answers a failure as Parse Server answers it. */
function answerFailure(response, error) {
  const isParseError = error instanceof Parse.Error;
  const code = isParseError ? error.code : Parse.Error.INTERNAL_SERVER_ERROR;
  const statuses = { [Parse.Error.INTERNAL_SERVER_ERROR]: 500, [Parse.Error.OBJECT_NOT_FOUND]: 404 };
  response.status(statuses[code] ?? 400).json({ code, error: isParseError ? error.message : 'Internal server error.' });
}

/** Parse Server takes a text `_method` in the body of a POST for the request's method. */
const isCreation = ({ _method: method }) => typeof method !== 'string' || !method || method.toUpperCase() === 'POST';

/** `keys` are the instance's keys: a request that Parse Server would refuse passes on to it untouched. */
export function oneDevicePerInstall(keys) {
  const router = express.Router();
  // The class is named as Parse Server reads the path: decoded and case sensitive, where the rest of the path is not.
  const isDevice = (request, response, next) => next(request.params.className === 'Device' ? undefined : 'route');
  const body = express.json({ type: () => true, limit: '1mb' });
  router.post('/classes/:className', isDevice, body, async (request, response, next) => {
    const sessionToken = request.get('X-Parse-Session-Token');
    const deviceId = request.body?.deviceId;
    const isOwnApp =
      request.get('X-Parse-Application-Id') === keys.applicationId &&
      request.get('X-Parse-REST-API-Key') === keys.restApiKey;
    if (!isCreation(request.body ?? {}) || !isOwnApp || !isText(sessionToken) || !isText(deviceId)) return next();

    // Passing a failure on to Parse Server would create the device without looking for the first one.
    try {
      const userId = await userOfSession(sessionToken);
      if (!userId) return next();
      await inTurnFor(LockSpace.device, `${userId} ${deviceId}`, async () => {
        const first = await where('Device', { userObjectId: userId, deviceId }).ascending('createdAt').first(asMaster);
        if (first) {
          response.status(201).json({ objectId: first.id, createdAt: first.createdAt.toISOString() });
          return;
        }
        next();
        await finished(response).catch(() => {});
      });
    } catch (error) {
      if (response.headersSent) throw error;
      answerFailure(response, error);
    }
  });
  router.use((error, request, response, next) =>
    error.type === 'entity.parse.failed'
      ? response.status(400).json({ code: Parse.Error.INVALID_JSON, error: 'invalid JSON' })
      : next(error),
  );
  return router;
}
