// The books. Whatever reads and then spends (stock, codes, points, an order's state) is decided here by PostgreSQL,
// in a transaction on a connection of its own, so that any number of server processes can share one database.
//
// Work inside a transaction reads and writes only through its `t`. A Parse Server request made from there runs on
// another connection, outside the transaction, and would wait for the very rows that the transaction holds.

import { randomBytes } from 'node:crypto';
import Config from 'parse-server/lib/Config.js';
import { fieldTypes } from '../schema.js';

const poolSize = 10;
const uniqueViolation = '23505';
// Two transactions that lock the same rows in a different order: PostgreSQL ends one of them, which may start again.
const retriedCodes = new Set(['40P01', '40001']);
const attempts = 3;

/** What each advisory lock is keyed by, as the first of its two keys. */
export const LockSpace = Object.freeze({ setUp: 1, pickupCode: 2, device: 3, customer: 4 });

/** The uniqueness that the books rely on, which Parse Server's class definitions cannot say. */
const uniqueIndexes = [
  ['Order', 'customer_request', '("customerObjectId", "orderRequestId") WHERE "orderRequestId" IS NOT NULL'],
  // Live: placed, being prepared, ready or awaiting its payment. Table and room numbers may repeat.
  [
    'Order',
    'live_pickup_code',
    `("storeObjectId", "orderId") WHERE status IN (0, 1, 2, 100) AND "deliveryType" IN ('delivery', 'collect')`,
  ],
  ['LoyaltyCardUser', 'customer_target', '("userObjectId", target)'],
  ['RewardRedeemed', 'customer_redemption', '("userObjectId", "redemptionId") WHERE "redemptionId" IS NOT NULL'],
  ['PromoCodeRedeemed', 'customer', '(parent, "userObjectId")'],
  ['PromoCodeRedeemed', 'install', '(parent, "deviceDigest")'],
  ['Device', 'user_install', '("userObjectId", "deviceId")'],
];

/** Runs one statement with its values as parameters; no value ever becomes part of the SQL text. */
export const run = (t, text, values = []) => t.any({ text, values });

let database;
let setUp;

function connect() {
  const { databaseURI, database: controller } = Config.get(Parse.applicationId);
  const pgp = controller.adapter._pgp;
  return pgp({ connectionString: databaseURI, max: poolSize, application_name: 'fuvo-books' });
}

/** Every process adds what is missing, one at a time, before its first transaction. */
async function createIndexes(db) {
  await db.tx(async (t) => {
    await run(t, 'SELECT pg_advisory_xact_lock($1, 0)', [LockSpace.setUp]);
    for (const [className, name, definition] of uniqueIndexes) {
      await run(t, `CREATE UNIQUE INDEX IF NOT EXISTS "${className}_${name}" ON "${className}" ${definition}`);
    }
  });
}

async function books() {
  database ??= connect();
  setUp ??= createIndexes(database).catch((error) => {
    setUp = undefined;
    throw error;
  });
  await setUp;
  return database;
}

/** Runs `work(t)` in one transaction: all that it writes is kept, or none of it. */
export async function inTransaction(work) {
  const db = await books();
  for (let attempt = 1; ; ++attempt) {
    try {
      return await db.tx((t) => work(t));
    } catch (error) {
      if (!(retriedCodes.has(error.code) && attempt < attempts)) throw error;
    }
  }
}

/**
 * Runs `work` while no other work under the same key runs, in any process. The lock is held on a connection of its
 * own, so `work` may use Parse Server meanwhile.
 */
export const inTurnFor = (space, key, work) =>
  inTransaction(async (t) => {
    await lockFor(t, space, key);
    return work();
  });

/** Whether `error` is a record refused by one of the unique indexes. */
export const isDuplicate = (error) => error?.code === uniqueViolation;

// A server that a test starts with this setting stops dead at that write, as a crash or a power cut would stop it.
const stopAtWrite = Number(process.env.FUVO_STOP_AT_WRITE) || 0;
let writes = 0;

/** Runs a statement that changes records, and gives the rows that it returns. */
export async function write(t, text, values = []) {
  const rows = await run(t, text, values);
  if (++writes === stopAtWrite) process.kill(process.pid, 'SIGKILL');
  return rows;
}

/** Holds the lock keyed by `space` and `key` until the transaction ends. */
export async function lockFor(t, space, key) {
  await run(t, 'SELECT pg_advisory_xact_lock($1, hashtext($2))', [space, key]);
}

const idCharacters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';

/** An id of the form that Parse Server gives its records. */
export function newObjectId() {
  return [...randomBytes(10)].map((byte) => idCharacters[byte % idCharacters.length]).join('');
}

/** A field's value as its column holds it, with the cast that its placeholder needs. */
function columnOf(type, value) {
  switch (type) {
    case 'Object':
    case 'Array':
      return { value: JSON.stringify(value), cast: '::jsonb' };
    case 'Pointer':
      return { value: typeof value === 'string' ? value : value.id, cast: '' };
    case 'File':
      return { value: typeof value === 'string' ? value : value.name(), cast: '' };
    default:
      return { value, cast: '' };
  }
}

function columnsOf(className, fields) {
  const types = fieldTypes(className);
  return Object.entries(fields)
    .filter(([, value]) => value !== undefined)
    .map(([name, value]) => {
      if (!types[name]) throw new Error(`${className} has no field ${name}`);
      return { name, ...columnOf(types[name].type, value) };
    });
}

/**
 * Adds a record as Parse Server would store it, readable and writable by the user ids given, and gives its id.
 * A record refused by a unique index fails the transaction; see `isDuplicate`.
 */
export async function insertRecord(t, className, fields, { readers = [], writers = [] } = {}) {
  const objectId = newObjectId();
  const now = new Date();
  const columns = [
    { name: 'objectId', value: objectId, cast: '' },
    { name: 'createdAt', value: now, cast: '' },
    { name: 'updatedAt', value: now, cast: '' },
    { name: '_rperm', value: readers, cast: '::text[]' },
    { name: '_wperm', value: writers, cast: '::text[]' },
    ...columnsOf(className, fields),
  ];
  const names = columns.map(({ name }) => `"${name}"`).join(', ');
  const placeholders = columns.map(({ cast }, index) => `$${index + 1}${cast}`).join(', ');
  await write(
    t,
    `INSERT INTO "${className}" (${names}) VALUES (${placeholders})`,
    columns.map(({ value }) => value),
  );
  return objectId;
}

/** Sets the fields of a record, and gives whether there was one; nothing is written when nothing changes. */
export async function updateRecord(t, className, objectId, fields) {
  const columns = columnsOf(className, fields);
  if (columns.length === 0) return true;
  const settings = columns.map(({ name, cast }, index) => `"${name}" = $${index + 2}${cast}`);
  const rows = await write(
    t,
    `UPDATE "${className}" SET ${[...settings, '"updatedAt" = now()'].join(', ')} WHERE "objectId" = $1
     RETURNING "objectId"`,
    [objectId, ...columns.map(({ value }) => value)],
  );
  return rows.length > 0;
}

/** The record as Parse Server would give it, locked until the transaction ends; undefined when there is none. */
export async function lockRecord(t, className, objectId) {
  const [row] = await run(t, `SELECT * FROM "${className}" WHERE "objectId" = $1 FOR UPDATE`, [objectId]);
  return row && recordOf(className, row);
}

/** A row of the table of `className` as the Parse object that a query would have given. */
export function recordOf(className, row) {
  const types = fieldTypes(className);
  const json = { className, objectId: row.objectId };
  for (const [name, value] of Object.entries(row)) {
    if (value === null || name.startsWith('_') || name === 'objectId') continue;
    if (name === 'createdAt' || name === 'updatedAt') json[name] = value.toISOString();
    else if (types[name]?.type === 'Pointer') {
      json[name] = { __type: 'Pointer', className: types[name].targetClass, objectId: value };
    } else if (types[name]) json[name] = value;
  }
  return Parse.Object.fromJSON(json);
}

/** The fields of `record` that were changed since it was read, with their new values. */
export const changesOf = (record) => Object.fromEntries(record.dirtyKeys().map((key) => [key, record.get(key)]));
