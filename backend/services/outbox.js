import { randomBytes } from 'node:crypto';

/** Parse Server's mail adapter: each mail becomes a text file in the instance's `outbox` directory. */
export class Outbox {
  #state;

  constructor(state) {
    this.#state = state;
  }

  sendMail({ to, subject, text }) {
    const name = `${Date.now()}-${randomBytes(4).toString('hex')}.txt`;
    this.#state.write(`outbox/${name}`, `To: ${to}\nSubject: ${subject}\n\n${text}\n`);
  }
}
