import { randomBytes, randomInt, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const hex = (digits) => randomBytes(digits / 2).toString('hex');

function generateKeys() {
  return {
    applicationId: hex(40),
    restApiKey: hex(40),
    masterKey: hex(40),
    maintenanceKey: hex(40),
    databasePassword: hex(40),
    signingKey: hex(64),
    geocodingKey: hex(32),
    pushApplicationId: randomUUID(),
    pushSenderNumber: String(randomInt(1e11, 1e12)),
    filesPassPhrase: hex(14),
    cryptKey: hex(6),
  };
}

/** The directory in which one instance keeps everything: keys, settings, database, pictures and mail. */
export class State {
  static fromEnvironment() {
    if (!process.env.FUVO_BACKEND_DIR) throw new Error('FUVO_BACKEND_DIR is not set; use scripts/backend');
    return new State(process.env.FUVO_BACKEND_DIR);
  }

  constructor(directory) {
    this.directory = path.resolve(directory);
  }

  path(name) {
    return path.join(this.directory, name);
  }

  has(name) {
    return fs.existsSync(this.path(name));
  }

  /** The file's text, or undefined when there is none. */
  read(name) {
    return this.has(name) ? fs.readFileSync(this.path(name), 'utf8') : undefined;
  }

  /** Writes the file whole or not at all, for its owner alone. */
  write(name, text) {
    const file = this.path(name);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(`${file}.new`, text, { mode: 0o600 });
    fs.renameSync(`${file}.new`, file);
  }

  writeJson(name, value) {
    this.write(name, `${JSON.stringify(value, null, 2)}\n`);
  }

  remove(name) {
    fs.rmSync(this.path(name), { recursive: true, force: true });
  }

  /** The instance's keys, generated at first use. */
  readKeys() {
    if (!this.has('keys.json')) this.writeJson('keys.json', generateKeys());
    return JSON.parse(this.read('keys.json'));
  }

  /** The app's settings as the last start wrote them, or undefined before the first. */
  readConfig() {
    return this.has('config.json') ? JSON.parse(this.read('config.json')) : undefined;
  }

  /** Keeps the keys and the settings, so that an app can still reach the server and read its own files. */
  removeData() {
    for (const name of ['seeded', 'database', 'pictures', 'outbox']) this.remove(name);
  }
}
