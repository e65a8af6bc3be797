// Redeeming a typed promo code.

import { createHash } from 'node:crypto';
import { asMaster, defineForCustomer, done, expect, isText, refuse, where } from './common.js';
import { inTransaction, insertRecord, isDuplicate, write } from './database.js';
import { now } from './time.js';

/** A customer, and an install, gets each code once. */
async function wasRedeemed(parent, userObjectId, deviceDigest) {
  const byCustomer = where('PromoCodeRedeemed', { parent, userObjectId });
  const byInstall = where('PromoCodeRedeemed', { parent, deviceDigest });
  return Boolean(await Parse.Query.or(byCustomer, byInstall).first(asMaster));
}

async function roleNamed(name) {
  const found = await where('_Role', { name }).first(asMaster);
  if (found) return found;
  // Two first holders at once: a role's name is unique, so the second takes the role that the first created.
  return new Parse.Role(name, new Parse.ACL()).save(null, asMaster).catch((error) => {
    if (error.code !== Parse.Error.DUPLICATE_VALUE) throw error;
    return where('_Role', { name }).first(asMaster);
  });
}

/** A definition is readable only by the role of those who redeemed it, so that nobody can list the codes. */
async function letRead(definition, user) {
  const name = `holders_of_${definition.id}`;
  const role = await roleNamed(name);
  role.getUsers().add(user);
  await role.save(null, asMaster);
  const access = new Parse.ACL();
  access.setRoleReadAccess(name, true);
  definition.setACL(access);
  await definition.save(null, asMaster);
}

/** Takes one of the code's uses and stores the customer's redemption together; refuses when either is gone. */
function takeUse(definition, fields, user) {
  return inTransaction(async (t) => {
    const taken = await write(
      t,
      'UPDATE "PromoCode" SET stock = stock - 1, "updatedAt" = now() WHERE "objectId" = $1 AND stock > 0 RETURNING 1',
      [definition.id],
    );
    if (taken.length === 0) refuse('out_of_stock');
    await insertRecord(t, 'PromoCodeRedeemed', fields, { readers: [user.id] });
  });
}

async function redeem({ code, device_id: deviceId }, user) {
  const typed = expect(code, isText).trim().toLowerCase();
  // The device id is also the password of the install's anonymous account.
  const deviceDigest = createHash('sha256').update(expect(deviceId, isText)).digest('hex');
  const definition = (await where('PromoCode', { code: typed }).first(asMaster)) ?? refuse('not_found');
  if (definition.get('expirationDate') <= now()) refuse('expired');
  if (await wasRedeemed(definition, user.id, deviceDigest)) refuse('already_redeemed');
  if (!(definition.get('stock') > 0)) refuse('out_of_stock');

  await letRead(definition, user);
  const fields = {
    userObjectId: user.id,
    deviceDigest,
    parent: definition.id,
    stock: definition.get('usesPerCustomer') ?? 1,
    expirationDate: definition.get('expirationDate'),
  };
  try {
    await takeUse(definition, fields, user);
  } catch (error) {
    // The customer's or the install's redemption stored in the same moment by another request.
    if (!isDuplicate(error)) throw error;
    refuse('already_redeemed');
  }
  return done;
}

export function definePromoCodeFunctions() {
  defineForCustomer('redeemPromoCode', redeem);
}
