import express from 'express';

const longPollMs = 19_000;
const maxQueuedNotifications = 50;

/** One install at the push service: its tags and the notifications that it has yet to fetch. */
class Mailbox {
  tags = new Map();
  #queue = [];
  #openPolls = new Set();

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

/** Stands in for the push service. Ids and tokens outlast a restart; tags and queued notifications do not. */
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
    if (id) this.#mailbox(id).post(notification);
  }

  /** The backend, not the app, keeps the tags of the topics that an install follows. */
  replaceTopics(id, oldTopics, newTopics) {
    if (!id) return;
    const { tags } = this.#mailbox(id);
    for (const topic of oldTopics) tags.delete(topic);
    for (const topic of newTopics) tags.set(topic, 'true');
  }

  router() {
    const router = express.Router().use(express.json());
    router.post('/devices', (request, response) => this.#register(request.body ?? {}, response));
    router.use('/devices/:id', ({ params, headers }, response, next) => {
      const token = headers.authorization?.replace(/^Bearer /, '') ?? '';
      if (this.#signer.verify('push token', params.id, token)) next();
      else response.status(401).json({ error: 'wrong token' });
    });
    router.get('/devices/:id/tags', ({ params }, response) => {
      response.json(Object.fromEntries(this.#mailbox(params.id).tags));
    });
    router.put('/devices/:id/tags/:key', ({ params, body }, response) => {
      if (body?.value === undefined) return response.status(400).json({ error: 'value is missing' });
      this.#mailbox(params.id).tags.set(params.key, body.value);
      response.json({});
    });
    router.delete('/devices/:id/tags/:key', ({ params }, response) => {
      this.#mailbox(params.id).tags.delete(params.key);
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

  #mailbox(id) {
    if (!this.#mailboxes.has(id)) this.#mailboxes.set(id, new Mailbox());
    return this.#mailboxes.get(id);
  }
}
