// Times are Unix seconds. Timetables are the stores' wall clock, read in the zone that FUVO_STORE_TIME_ZONE names
// (Europe/Warsaw when it names none) whatever the zone of this process, as the app reads them. Days are calendar days
// of that zone, so one on which the clocks change has 23 or 25 hours.

import { timetableOf } from './store_fields.js';

export const storeTimeZone = process.env.FUVO_STORE_TIME_ZONE || 'Europe/Warsaw';

export const seconds = (date) => Math.floor(date.getTime() / 1000);
export const now = () => seconds(new Date());

const secondsInDay = 24 * 60 * 60;
const weekdayNames = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];
const wallClockFields = ['year', 'month', 'day', 'hour', 'minute', 'second'];

const storeClock = (() => {
  const fields = { year: 'numeric', month: 'numeric', day: 'numeric', hour: 'numeric', minute: 'numeric' };
  try {
    const options = { ...fields, second: 'numeric', weekday: 'short', hourCycle: 'h23', timeZone: storeTimeZone };
    return new Intl.DateTimeFormat('en-US', options);
  } catch {
    throw new Error(`FUVO_STORE_TIME_ZONE names no known time zone: ${storeTimeZone}`);
  }
})();

/** The stores' calendar and clock at `date`: month 1 to 12, weekday 0 (Sunday) to 6. */
export function wallClockAt(date) {
  const parts = Object.fromEntries(storeClock.formatToParts(date).map(({ type, value }) => [type, value]));
  const [year, month, day, hour, min, second] = wallClockFields.map((type) => Number(parts[type]));
  return { year, month, day, hour, min, second, weekday: weekdayNames.indexOf(parts.weekday) };
}

/** How far the stores' clocks are ahead of UTC at `time`, in seconds. */
function offsetAt(time) {
  const { year, month, day, hour, min, second } = wallClockAt(new Date(time * 1000));
  return Date.UTC(year, month - 1, day, hour, min, second) / 1000 - time;
}

/**
 * When the stores' clocks show that date and time, as the app's clock answers it: a day, hour or minute beyond its
 * range carries over, a time that the change to summer time skips counts on from the winter time before it, and of
 * one that the change back shows twice it is the later. NaN when a part is not a number.
 */
export function secondsAt({ year, month, day, hour, min }) {
  const asIfUtc = Date.UTC(year, month - 1, day, hour, min) / 1000;
  if (!Number.isFinite(asIfUtc)) return NaN;
  const offsetBefore = offsetAt(asIfUtc - secondsInDay);
  const offsetAfter = offsetAt(asIfUtc + secondsInDay);
  const showsIt = (time) => time + offsetAt(time) === asIfUtc;
  const moments = [asIfUtc - offsetBefore, asIfUtc - offsetAfter].filter(showsIt);
  return moments.length > 0 ? Math.max(...moments) : asIfUtc - offsetBefore;
}

/** The time of day `{hour, min}` on the stores' calendar day of `date`. */
export function timeOn(date, { hour, min }) {
  const { year, month, day } = wallClockAt(date);
  return secondsAt({ year, month, day, hour, min });
}

/** The same time of day `count` days after `date` on the stores' calendar; `date` itself for none. */
export function daysAfter(date, count) {
  if (count === 0) return date;
  const { year, month, day, hour, min, second } = wallClockAt(date);
  return new Date((secondsAt({ year, month, day: day + count, hour, min }) + second) * 1000);
}

/** The timetable's entry for the day of `date` when the timetable is in force and the store opens that day. */
function openDayOf(store, date) {
  const timetable = timetableOf(store.openingHours);
  const day = timetable?.is_active ? timetable.days[wallClockAt(date).weekday] : undefined;
  return day?.is_open ? day : undefined;
}

const minutesInDay = 24 * 60;

/**
 * The first minute of the day that is not before `time` as `isOpenAt` compares them, so that a time out of range
 * stays within the day: {9, min 75} is 10:00, {hour: 25} the day's end and {hour: -1} its start.
 */
function minuteReached({ hour, min }) {
  if (hour < 0) return 0;
  return hour < 24 ? hour * 60 + Math.min(60, Math.max(0, min)) : minutesInDay;
}

/** From when until when the store's timetable has it open on the day of `date`; undefined on a closed day. */
export function openingOn(store, date) {
  const day = openDayOf(store, date);
  const at = (time) => timeOn(date, { hour: 0, min: minuteReached(time) });
  return day && { from: at(day.open), until: at(day.close) };
}

const isBefore = (a, b) => a.hour < b.hour || (a.hour === b.hour && a.min < b.min);

/**
 * Whether the stores' clock at `date` reads from `start` (included) until `end` (excluded), to the minute. It is the
 * clock as it reads, as the app holds it: an hour that the change back shows twice lies in the window both times.
 */
export function isWithinAt(date, start, end) {
  const time = wallClockAt(date);
  return !isBefore(time, start) && isBefore(time, end);
}

/** Whether the timetable has the store open at `date`, to the minute: from the opening time until the closing one. */
export function isOpenAt(store, date) {
  const day = openDayOf(store, date);
  return Boolean(day && isWithinAt(date, day.open, day.close));
}

/** Whether a product or reward is switched on and within its dates. */
export function isCurrent({ isActive, startDate, expirationDate }) {
  return isActive === true && startDate < now() && now() < expirationDate;
}
