// Loyalty cards, their points and the rewards that points buy.

import { randomBytes } from 'node:crypto';
import {
  asMaster,
  defineForCustomer,
  done,
  expect,
  findById,
  inTurn,
  isText,
  newOwnRecord,
  refuse,
  where,
} from './common.js';
import { isCurrent } from './time.js';

const programme = 'fuvo';
const zlotyPerPoint = 10;

const findCard = (userObjectId, target) => where('LoyaltyCardUser', { userObjectId, target }).first(asMaster);

async function findOrAddCard(userObjectId, target) {
  const fields = { userObjectId, target, points: 0, ordersTotalValueForPeriod: 0 };
  const card = await findCard(userObjectId, target);
  return card ?? newOwnRecord('LoyaltyCardUser', userObjectId, fields).save(null, asMaster);
}

/** Credits a completed order. Call it in turn. */
export async function earnPoints(userId, amountPaid) {
  const card = await findOrAddCard(userId, programme);
  card.increment('points', Math.floor(amountPaid / zlotyPerPoint));
  card.increment('ordersTotalValueForPeriod', amountPaid);
  await card.save(null, asMaster);
}

/** Every reward comes with a code; one from a partner also with its picture as a coupon and the partner's link. */
function handOver(reward) {
  const code = randomBytes(3).toString('hex').toUpperCase();
  const url = reward.get('source')?.url;
  return url ? { code, url, image: reward.get('imagePhotoLarge') } : { code };
}

const isId = (value) => isText(value) && value !== '';

/**
 * The app gives each redeem that the customer confirms an id, and sends it again under that id when an answer was
 * lost. Redeems run in turn, so a repeat comes after the first and gets its redemption back, spending nothing. One
 * without an id is always new.
 */
async function redeemReward({ target, reward_object_id: id, redemption_id: redemptionId }, user) {
  if (redemptionId != null) {
    expect(redemptionId, isId);
    const first = await where('RewardRedeemed', { userObjectId: user.id, redemptionId }).first(asMaster);
    if (first) return { ...done, objectId: first.id };
  }
  const card = (await findCard(user.id, expect(target, isText))) ?? refuse('no_loyalty_card');
  const reward = await findById('Reward', id, { target, state: 'ready' });
  if (!(reward?.get('stock') > 0 && isCurrent(reward.attributes))) refuse('no_reward_available');
  if (card.get('points') < reward.get('price')) refuse('not_enough_points');

  const redeemed = newOwnRecord('RewardRedeemed', user.id, {
    userObjectId: user.id,
    reward,
    state: 'redeemed',
    expirationDate: reward.get('expirationDate'),
    ...(redemptionId != null && { redemptionId }),
    ...handOver(reward),
  });
  await redeemed.save(null, asMaster);
  await card.increment('points', -reward.get('price')).save(null, asMaster);
  await reward.increment('stock', -1).save(null, asMaster);
  return { ...done, objectId: redeemed.id };
}

export function defineLoyaltyFunctions() {
  // The app spells the name this way.
  defineForCustomer('addLoayltyCardForUser', ({ target }, user) =>
    inTurn(() => findOrAddCard(user.id, expect(target, isText))),
  );

  defineForCustomer('redeemReward', (request, user) => inTurn(() => redeemReward(request, user)));

  defineForCustomer('useReward', ({ reward_object_id: id }, user) =>
    inTurn(async () => {
      const redeemed = (await findById('RewardRedeemed', id, { userObjectId: user.id })) ?? refuse('not_found');
      if (redeemed.get('state') !== 'redeemed') refuse('already_used');
      await redeemed.save({ state: 'used' }, asMaster);
      return done;
    }),
  );
}
