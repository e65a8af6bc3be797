// The server processes behind the front: started one after another, handed requests in turn and started again when
// one of them ends.

import { fork } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';

const serverScript = fileURLToPath(new URL('../server.js', import.meta.url));
// A process that ends is replaced after this long, so that one that keeps failing cannot keep the machine busy.
const restartDelayMs = 1_000;
const stopTimeoutMs = 10_000;

/** Why a process ended, for the log. */
const endOf = (code, signal) => (signal ? `signal ${signal}` : `exit code ${code}`);

/**
 * `count` processes of `server.js`. A process that ends after it answered is replaced; one that ends before it ever
 * answered fails the start, or, for a replacement, calls `onFailure`: such a start fails for good.
 */
export class ServerProcesses {
  #count;
  #settings;
  #onMessage;
  #onChange;
  #onFailure;
  #slots = [];
  #next = 0;
  #isStopping = false;

  /**
   * `settings` go to each process; `onMessage` gets what a process sends, and the process; `onChange` hears of every
   * start and end.
   */
  constructor({ count, settings, onMessage, onChange, onFailure }) {
    this.#count = count;
    this.#settings = settings;
    this.#onMessage = onMessage;
    this.#onChange = onChange;
    this.#onFailure = onFailure;
  }

  /** The first process alone migrates the schema; the others start once it has, at the same time. */
  async start() {
    await this.#startIn(0);
    await Promise.all(Array.from({ length: this.#count - 1 }, (_, index) => this.#startIn(index + 1)));
  }

  /** Each slot's process id and, once it answers, the address of its own API. */
  get running() {
    return this.#slots.filter(Boolean).map(({ child, api }) => ({ pid: child.pid, api }));
  }

  /** The next process that answers, in turn, or undefined while none does. */
  next() {
    const ready = this.#slots.filter((slot) => slot?.api);
    return ready.length > 0 ? ready[this.#next++ % ready.length] : undefined;
  }

  async stop() {
    this.#isStopping = true;
    const children = this.#slots.filter(Boolean).map(({ child }) => child);
    const ended = children.map((child) => (child.exitCode === null ? once(child, 'exit') : undefined));
    children.forEach((child) => child.kill('SIGTERM'));
    const timeout = setTimeout(() => children.forEach((child) => child.kill('SIGKILL')), stopTimeoutMs);
    await Promise.all(ended);
    clearTimeout(timeout);
  }

  #startIn(index) {
    const child = fork(serverScript, [this.#settings.directory], { stdio: ['ignore', 'inherit', 'inherit', 'ipc'] });
    const slot = { child, api: undefined };
    this.#slots[index] = slot;
    this.#onChange();
    child.send(this.#settings);
    return new Promise((resolve, reject) => {
      child.on('message', (message) => {
        if (message.ready && !slot.api) {
          slot.api = message.ready;
          this.#onChange();
          resolve();
        } else if (!message.ready) {
          this.#onMessage(message, child);
        }
      });
      child.once('exit', (code, signal) => {
        if (this.#slots[index] === slot) this.#slots[index] = undefined;
        this.#onChange();
        if (this.#isStopping) return resolve();
        if (!slot.api) return reject(new Error(`a server process ended while starting (${endOf(code, signal)})`));
        console.error(`server process ${child.pid} ended (${endOf(code, signal)}); starting another`);
        setTimeout(() => {
          if (!this.#isStopping) this.#startIn(index).catch(this.#onFailure);
        }, restartDelayMs);
      });
    });
  }
}
