// Redeeming a typed promo code.

import { createHash } from 'node:crypto';
import { asMaster, defineForCustomer, done, expect, inTurn, isText, newOwnRecord, refuse, where } from './common.js';
import { now } from './time.js';

/** A customer, and an install, gets each code once. */
async function wasRedeemed(parent, userObjectId, deviceDigest) {
  const byCustomer = where('PromoCodeRedeemed', { parent, userObjectId });
  const byInstall = where('PromoCodeRedeemed', { parent, deviceDigest });
  return Boolean(await Parse.Query.or(byCustomer, byInstall).first(asMaster));
}

/** A definition is readable only by the role of those who redeemed it, so that nobody can list the codes. */
async function letRead(definition, user) {
  const name = `holders_of_${definition.id}`;
  const role = (await where('_Role', { name }).first(asMaster)) ?? new Parse.Role(name, new Parse.ACL());
  role.getUsers().add(user);
  await role.save(null, asMaster);
  const access = new Parse.ACL();
  access.setRoleReadAccess(name, true);
  definition.setACL(access);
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
  await definition.increment('stock', -1).save(null, asMaster);
  await newOwnRecord('PromoCodeRedeemed', user.id, {
    userObjectId: user.id,
    deviceDigest,
    parent: definition,
    stock: definition.get('usesPerCustomer') ?? 1,
    expirationDate: definition.get('expirationDate'),
  }).save(null, asMaster);
  return done;
}

export function definePromoCodeFunctions() {
  defineForCustomer('redeemPromoCode', (request, user) => inTurn(() => redeem(request, user)));
}
