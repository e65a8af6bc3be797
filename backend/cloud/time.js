// Times are Unix seconds; timetables are read in the machine's time zone, as the app reads them.

import { timetableOf } from './store_fields.js';

export const seconds = (date) => Math.floor(date.getTime() / 1000);
export const now = () => seconds(new Date());

/** The time of day `{hour, min}` on the day of `date`. */
export function timeOn(date, { hour, min }) {
  return seconds(new Date(date.getFullYear(), date.getMonth(), date.getDate(), hour, min));
}

/** The timetable's entry for the day of `date` when the timetable is in force and the store opens that day. */
function openDayOf(store, date) {
  const timetable = timetableOf(store.openingHours);
  const day = timetable?.is_active ? timetable.days[date.getDay()] : undefined;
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

/** Whether the timetable has the store open at `date`, to the minute: from the opening time until the closing one. */
export function isOpenAt(store, date) {
  const day = openDayOf(store, date);
  const time = { hour: date.getHours(), min: date.getMinutes() };
  return Boolean(day && !isBefore(time, day.open) && isBefore(time, day.close));
}

/** Whether a product or reward is switched on and within its dates. */
export function isCurrent({ isActive, startDate, expirationDate }) {
  return isActive === true && startDate < now() && now() < expirationDate;
}
