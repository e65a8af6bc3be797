// Loyalty cards, their points and the rewards that points buy.

import { randomBytes } from 'node:crypto';
import { asMaster, defineForCustomer, done, expect, findById, isText, refuse, where } from './common.js';
import { inTransaction, insertRecord, newObjectId, write } from './database.js';
import { isCurrent } from './time.js';

const programme = 'fuvo';
const zlotyPerPoint = 10;

const findCard = (userObjectId, target) => where('LoyaltyCardUser', { userObjectId, target }).first(asMaster);

/**
 * Adds to the customer's one card for `target`, creating it with that much when there is none. Two of these at once,
 * from any processes, meet on the card's unique index: one creates it and the other adds to it.
 */
function addToCard(t, userObjectId, target, points, value) {
  return write(
    t,
    `INSERT INTO "LoyaltyCardUser" AS card
       ("objectId", "createdAt", "updatedAt", _rperm, _wperm,
        "userObjectId", target, points, "ordersTotalValueForPeriod")
     VALUES ($1, now(), now(), $2::text[], '{}', $3, $4, $5, $6)
     ON CONFLICT ("userObjectId", target) DO UPDATE SET
       points = card.points + EXCLUDED.points,
       "ordersTotalValueForPeriod" = card."ordersTotalValueForPeriod" + EXCLUDED."ordersTotalValueForPeriod",
       "updatedAt" = now()`,
    [newObjectId(), [userObjectId], userObjectId, target, points, value],
  );
}

async function findOrAddCard(userObjectId, target) {
  const card = await findCard(userObjectId, target);
  if (card) return card;
  await inTransaction((t) => addToCard(t, userObjectId, target, 0, 0));
  return findCard(userObjectId, target);
}

/** Credits a completed order in the transaction `t` that completes it. */
export async function earnPoints(t, userId, amountPaid) {
  await addToCard(t, userId, programme, Math.floor(amountPaid / zlotyPerPoint), amountPaid);
}

/** Every reward comes with a code; one from a partner also with its picture as a coupon and the partner's link. */
function handOver(reward) {
  const code = randomBytes(3).toString('hex').toUpperCase();
  const url = reward.get('source')?.url;
  return url ? { code, url, image: reward.get('imagePhotoLarge') } : { code };
}

const isId = (value) => isText(value) && value !== '';

/** Spends the card's points and one of the reward's stock, and stores the redemption, all in one transaction. */
function spendOnReward(card, reward, fields) {
  return inTransaction(async (t) => {
    const objectId = await insertRecord(t, 'RewardRedeemed', fields, { readers: [card.get('userObjectId')] });
    const spent = await write(
      t,
      `UPDATE "LoyaltyCardUser" SET points = points - $2, "updatedAt" = now()
       WHERE "objectId" = $1 AND points >= $2 RETURNING 1`,
      [card.id, reward.get('price')],
    );
    if (spent.length === 0) refuse('not_enough_points');
    const taken = await write(
      t,
      'UPDATE "Reward" SET stock = stock - 1, "updatedAt" = now() WHERE "objectId" = $1 AND stock > 0 RETURNING 1',
      [reward.id],
    );
    if (taken.length === 0) refuse('no_reward_available');
    return objectId;
  });
}

const firstRedemption = (user, redemptionId) =>
  where('RewardRedeemed', { userObjectId: user.id, redemptionId }).first(asMaster);

async function redeemReward({ target, reward_object_id: id, redemption_id: redemptionId }, user) {
  const card = (await findCard(user.id, expect(target, isText))) ?? refuse('no_loyalty_card');
  const reward = await findById('Reward', id, { target, state: 'ready' });
  if (!(reward?.get('stock') > 0 && isCurrent(reward.attributes))) refuse('no_reward_available');
  if (card.get('points') < reward.get('price')) refuse('not_enough_points');

  const fields = {
    userObjectId: user.id,
    reward: reward.id,
    state: 'redeemed',
    expirationDate: reward.get('expirationDate'),
    ...(redemptionId != null && { redemptionId }),
    ...handOver(reward),
  };
  return { ...done, objectId: await spendOnReward(card, reward, fields) };
}

/**
 * The app gives each redeem that the customer confirms an id, and sends it again under that id when an answer was
 * lost. A repeat gets the first redemption back and spends nothing, also when both arrive at once: the redemption's
 * unique index lets only one of them be stored, and a repeat refused for the points or the stock that the first has
 * just spent answers with the first as well. One without an id is always new.
 */
async function redeemRewardOnce(request, user) {
  const { redemption_id: redemptionId } = request;
  if (redemptionId == null) return redeemReward(request, user);
  expect(redemptionId, isId);
  const answerOf = (first) => ({ ...done, objectId: first.id });
  const first = await firstRedemption(user, redemptionId);
  if (first) return answerOf(first);
  try {
    return await redeemReward(request, user);
  } catch (error) {
    const stored = await firstRedemption(user, redemptionId);
    if (!stored) throw error;
    return answerOf(stored);
  }
}

/** Marks a redemption used; only one of two uses at once finds it unused. */
async function useReward({ reward_object_id: id }, user) {
  const redeemed = (await findById('RewardRedeemed', id, { userObjectId: user.id })) ?? refuse('not_found');
  const used = await inTransaction((t) =>
    write(
      t,
      `UPDATE "RewardRedeemed" SET state = 'used', "updatedAt" = now()
       WHERE "objectId" = $1 AND state = 'redeemed' RETURNING 1`,
      [redeemed.id],
    ),
  );
  if (used.length === 0) refuse('already_used');
  return done;
}

export function defineLoyaltyFunctions() {
  // The app spells the name this way.
  defineForCustomer('addLoayltyCardForUser', ({ target }, user) => findOrAddCard(user.id, expect(target, isText)));
  defineForCustomer('redeemReward', redeemRewardOnce);
  defineForCustomer('useReward', useReward);
}
