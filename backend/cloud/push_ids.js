// A push id names one install at the push service. It belongs to the customer last logged in on that install, so a
// phone passed on is sent nothing more of the customer before: neither their orders nor their topics.

import { asMaster, where } from './common.js';

/**
 * Takes the push id of `device` off every other user's `Device`. Each of those leaves the install's topics as it
 * loses the id (see `followTopics`), before `device` brings its own.
 */
async function takePushIdOffOthers(device) {
  const others = where('Device', { oneSignalPushId: device.get('oneSignalPushId') }).notEqualTo(
    'userObjectId',
    device.get('userObjectId'),
  );
  await others.each((other) => other.unset('oneSignalPushId').save(null, asMaster), asMaster);
}

/** Keeps the topics of the install that `device` names at the push service as its `pushTags` are, after a save. */
export async function followTopics(device, original, push) {
  const id = device.get('oneSignalPushId');
  const formerId = original?.get('oneSignalPushId');
  const topics = device.get('pushTags') ?? [];
  const formerTopics = original?.get('pushTags') ?? [];
  if (id === formerId) return push.replaceTopics(id, formerTopics, topics);

  push.replaceTopics(formerId, formerTopics, []);
  if (!id) return;
  await takePushIdOffOthers(device);
  push.replaceTopics(id, [], topics);
}
