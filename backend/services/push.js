import express from 'express';

const longPollMs = 19_000;
const maxQueuedNotifications = 50;
// Far more than the topics that an app follows and than the installs that the journeys and a demo register, so that
// what anyone sends can never fill the process: the install used the longest ago is forgotten to make room.
export const pushLimits = Object.freeze({ installs: 2_000, tagsPerInstall: 100, tagLength: 100 });

const isTag = (text) => typeof text === 'string' && text.length > 0 && text.length <= pushLimits.tagLength;

/** One install at the push service: its tags and the notifications that it has yet to fetch. */
class Mailbox {
  #tags = new Map();
  #queue = [];
  #openPolls = new Set();

  get tags() {
    return Object.fromEntries(this.#tags);
  }

  /** Returns whether the tag is kept: refused are those too long and those beyond the limit of an install. */
  setTag(key, value) {
    if (!isTag(key) || !isTag(value)) return false;
    if (!this.#tags.has(key) && this.#tags.size >= pushLimits.tagsPerInstall) return false;
    this.#tags.set(key, value);
    return true;
  }

  removeTag(key) {
    this.#tags.delete(key);
  }

  post(notification) {
    if (this.#openPolls.size === 0) this.#queue = [...this.#queue, notification].slice(-maxQueuedNotifications);
    for (const answer of this.#openPolls) answer([notification]);
  }

  /** Answers as soon as there is a notification, or with none after a while. */
  poll(response) {
    const forget = () => {
      clearTimeout(timeout);
      this.#openPolls.delete(answer);
    };
    const answer = (notifications) => {
      forget();
      response.json({ notifications });
    };
    const timeout = setTimeout(answer, longPollMs, []);
    response.on('close', forget);
    this.#openPolls.add(answer);
    if (this.#queue.length > 0) answer(this.#queue.splice(0));
  }
}

/**
 * Stands in for the push service. Ids and tokens outlast a restart; tags and queued notifications do not. It lives in
 * one process of the local server, which the server processes hand their pushes to.
 */
export class PushService {
  #settings;
  #signer;
  #mailboxes = new Map();

  /** `settings` is the `push` section of the app's settings. */
  constructor(settings, signer) {
    this.#settings = settings;
    this.#signer = signer;
  }

  notify(id, notification) {
    if (isTag(id)) this.#mailbox(id).post(notification);
  }

  /** The backend, not the app, keeps the tags of the topics that an install follows. */
  replaceTopics(id, oldTopics, newTopics) {
    if (!isTag(id)) return;
    const mailbox = this.#mailbox(id);
    for (const topic of oldTopics) mailbox.removeTag(topic);
    for (const topic of newTopics) mailbox.setTag(topic, 'true');
  }

  router() {
    const router = express.Router().use(express.json({ limit: '10kb' }));
    router.post('/devices', (request, response) => this.#register(request.body ?? {}, response));
    router.use('/devices/:id', ({ params, headers }, response, next) => {
      const token = headers.authorization?.replace(/^Bearer /, '') ?? '';
      if (this.#signer.verify('push token', params.id, token)) next();
      else response.status(401).json({ error: 'wrong token' });
    });
    router.get('/devices/:id/tags', ({ params }, response) => response.json(this.#mailbox(params.id).tags));
    router.put('/devices/:id/tags/:key', ({ params, body }, response) => {
      if (body?.value === undefined) return response.status(400).json({ error: 'value is missing' });
      if (!this.#mailbox(params.id).setTag(params.key, String(body.value))) {
        const { tagsPerInstall, tagLength } = pushLimits;
        return response.status(400).json({ error: `at most ${tagsPerInstall} tags of up to ${tagLength} characters` });
      }
      response.json({});
    });
    router.delete('/devices/:id/tags/:key', ({ params }, response) => {
      this.#mailbox(params.id).removeTag(params.key);
      response.json({});
    });
    router.get('/devices/:id/notifications', ({ params }, response) => this.#mailbox(params.id).poll(response));
    return router;
  }

  #register({ applicationId, senderNumber, deviceId }, response) {
    if (applicationId !== this.#settings.applicationId || String(senderNumber) !== this.#settings.senderNumber) {
      return response.status(401).json({ error: 'unknown application' });
    }
    if (typeof deviceId !== 'string' || !deviceId) return response.status(400).json({ error: 'deviceId is missing' });
    const id = this.#signer.sign('push id', deviceId);
    response.json({ id, token: this.#signer.sign('push token', id) });
  }

  /** The install's mailbox, which is then the one used last. */
  #mailbox(id) {
    const mailbox = this.#mailboxes.get(id) ?? new Mailbox();
    this.#mailboxes.delete(id);
    this.#mailboxes.set(id, mailbox);
    if (this.#mailboxes.size > pushLimits.installs) this.#mailboxes.delete(this.#mailboxes.keys().next().value);
    return mailbox;
  }
}
