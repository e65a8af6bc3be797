// Times are Unix seconds; timetables are read in the machine's time zone, as the app reads them.

export const weekdays = ['sunday', 'monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday'];

export const seconds = (date) => Math.floor(date.getTime() / 1000);
export const now = () => seconds(new Date());

/** The time of day `{hour, min}` on the day of `date`. */
export function timeOn(date, { hour, min }) {
  return seconds(new Date(date.getFullYear(), date.getMonth(), date.getDate(), hour, min));
}

/** From when until when the store's timetable has it open on the day of `date`; undefined on a closed day. */
export function openingOn(store, date) {
  const day = store.openingHours?.is_active && store.openingHours[weekdays[date.getDay()]];
  return day?.is_open ? { from: timeOn(date, day.open), until: timeOn(date, day.close) } : undefined;
}

/** Whether a product or reward is switched on and within its dates. */
export function isCurrent({ isActive, startDate, expirationDate }) {
  return isActive === true && startDate < now() && now() < expirationDate;
}
