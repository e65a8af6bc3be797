// The days and hours for which an order can be planned.

import { defineForCustomer, findById, refuse } from './common.js';
import { fieldOf, flagOf } from './store_fields.js';
import { daysAfter, now, openingOn, storeTimeZone, wallClockAt } from './time.js';

const slotSeconds = 30 * 60;
const leadSeconds = 45 * 60;
const daysOffered = 7;

/** A day as the customer reads it, on the stores' calendar. */
export const dayName = new Intl.DateTimeFormat('pl', {
  weekday: 'long',
  day: 'numeric',
  month: 'long',
  timeZone: storeTimeZone,
});

/** Every half hour of the store's opening on the day of `date` that still leaves time to prepare the order. */
export function timesOn(store, date, from = now()) {
  const opening = openingOn(store, date);
  if (!opening) return [];
  const times = [];
  for (let time = opening.from + slotSeconds; time < opening.until; time += slotSeconds) {
    if (time >= from + leadSeconds) times.push(time);
  }
  return times;
}

/**
 * Whether the time of day chosen for an order has come: today's, or an hour of a schedule's day. A date, or days, do
 * not pass while their day lasts. The app's checkout asks for a time again by the same rule.
 */
export function hasPassed({ completionTime, tag, days }, at = now()) {
  const isTimeOfDay = ['today', 'days'].includes(tag) && days.length === 0;
  return isTimeOfDay && completionTime !== 0 && completionTime <= at;
}

/** The kinds of completion that the store's terms offer, in the checkout's order: only a flag that is true is on. */
export const completionsOf = (store) =>
  ['asap', 'today', 'schedule'].filter((kind) => flagOf(fieldOf(store.completionType, kind)) === true);

/** Whether the stores' calendar day of `time` has ended by `at`, so that no picker offers it any more. */
export function isDayOver(time, at = now()) {
  const dayOf = (moment) => {
    const { year, month, day } = wallClockAt(new Date(moment * 1000));
    return Date.UTC(year, month - 1, day);
  };
  return dayOf(time) < dayOf(at);
}

async function findStore(id) {
  return (await findById('Store', id))?.toJSON() ?? refuse('store_not_found');
}

export function defineScheduleFunctions() {
  defineForCustomer('getAvailableDeliveryTimesForScheduledOrder', async ({ store_object_id: id }) =>
    timesOn(await findStore(id), new Date()),
  );

  defineForCustomer('getAvailableDeliveryDaysForScheduledOrder', async ({ object_id: id }) => {
    const schedule = (await findById('OrderSchedule', id, { isActive: true })) ?? refuse('schedule_not_available');
    const store = await findStore(schedule.get('storeObjectId'));
    const days = Array.from({ length: daysOffered }, (_, index) => {
      const date = daysAfter(new Date(), (schedule.get('completionOffset') ?? 0) + index);
      const times = timesOn(store, date);
      return { name: dayName.format(date), completion_time: times[0], object_id: id, times };
    });
    return days.filter((day) => day.times.length > 0);
  });
}
