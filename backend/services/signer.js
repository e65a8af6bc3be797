import { createHmac, timingSafeEqual } from 'node:crypto';

/** Makes tokens that nobody can guess and that stay the same across restarts. */
export class Signer {
  #key;

  constructor(key) {
    this.#key = key;
  }

  sign(purpose, text) {
    return createHmac('sha256', this.#key).update(`${purpose}:${text}`).digest('hex').slice(0, 32);
  }

  verify(purpose, text, token) {
    const expected = Buffer.from(this.sign(purpose, text));
    const given = Buffer.from(token);
    return given.length === expected.length && timingSafeEqual(given, expected);
  }
}
