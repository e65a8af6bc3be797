// Parse Server keeps who a session's user is and which roles they hold in a cache. Each server process keeping its
// own would let one process read with roles that another has since changed, so the front keeps the one cache of all.

// As Parse Server's own cache: an entry lives five seconds unless it says otherwise, and there are at most 10,000.
const defaultTtlMs = 5_000;
const maxEntries = 10_000;

/** The cache itself, in the front. Answers the calls that `CacheInFront` sends. */
export class CacheKeeper {
  #entries = new Map();

  /** The answer to `[name, ...args]`; undefined for a call that it does not know. */
  call([name, ...args]) {
    if (name === 'get') return this.#get(...args);
    if (name === 'put') return this.#put(...args);
    if (name === 'del') return this.#entries.delete(args[0]) && null;
    if (name === 'clear') return this.#entries.clear();
  }

  #get(key) {
    const entry = this.#entries.get(key);
    if (entry && entry.until <= Date.now()) this.#entries.delete(key);
    return entry && entry.until > Date.now() ? entry.value : null;
  }

  #put(key, value, ttl) {
    const lifetime = typeof ttl === 'number' && ttl > 0 ? ttl : defaultTtlMs;
    this.#entries.delete(key);
    this.#entries.set(key, { value, until: Date.now() + lifetime });
    if (this.#entries.size > maxEntries) this.#entries.delete(this.#entries.keys().next().value);
  }
}

/** Parse Server's cache adapter in a server process: each call goes to the front and waits for its answer. */
export class CacheInFront {
  #waiting = new Map();
  #lastCall = 0;

  constructor() {
    process.on('message', (message) => {
      if (!this.#waiting.has(message.cacheAnswer)) return;
      this.#waiting.get(message.cacheAnswer)(message.value ?? null);
      this.#waiting.delete(message.cacheAnswer);
    });
  }

  get(key) {
    return this.#call('get', key);
  }

  put(key, value, ttl) {
    return this.#call('put', key, value, ttl);
  }

  del(key) {
    return this.#call('del', key);
  }

  clear() {
    return this.#call('clear');
  }

  #call(...call) {
    const id = ++this.#lastCall;
    return new Promise((resolve) => {
      this.#waiting.set(id, resolve);
      process.send({ cache: call, id });
    });
  }
}
