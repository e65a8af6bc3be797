// Store fields as the app reads them, so that the server prices and opens a store as the app shows it. What is
// missing, null or of another type is absent; a number may come as text, in plain decimal notation only.

const largestInt = 2147483647;
export const weekdays = ['sunday', 'monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday'];

/** Optional minus, digits with an optional point (or a point and digits), optional exponent; no sign, no prefix. */
const decimal = /^-?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;

/** A record, but not a pointer to one. */
const isExpandedRecord = (value) =>
  typeof value === 'object' && value !== null && !Array.isArray(value) && value.__type !== 'Pointer';

/** A number, or a text that reads as one; undefined otherwise. Too large or too small to hold is absent too. */
export function numberOf(value) {
  if (typeof value === 'number') return Number.isFinite(value) ? value : undefined;
  if (typeof value !== 'string') return undefined;
  const text = value.replace(/^[ \t\r\n]+|[ \t\r\n]+$/g, '');
  if (!decimal.test(text)) return undefined;
  const number = Number(text);
  const isLost = number === 0 && /[1-9]/.test(text.split(/[eE]/)[0]);
  return Number.isFinite(number) && !isLost ? number : undefined;
}

/** A whole number, cut towards zero and kept within 32 bits. */
export function wholeNumberOf(value) {
  const number = numberOf(value);
  return number === undefined ? undefined : Math.trunc(Math.min(largestInt, Math.max(-largestInt, number)));
}

/** true or false; texts and numbers are not flags. */
export const flagOf = (value) => (typeof value === 'boolean' ? value : undefined);

const fieldOf = (record, key) => (isExpandedRecord(record) ? record[key] : undefined);

/** A point needs both coordinates. */
export function pointOf(value) {
  const latitude = numberOf(fieldOf(value, 'latitude'));
  const longitude = numberOf(fieldOf(value, 'longitude'));
  return latitude === undefined || longitude === undefined ? undefined : { latitude, longitude };
}

/** A missing hour or minute is 0, and so is a time that is not a record. */
function timeOf(value) {
  return { hour: wholeNumberOf(fieldOf(value, 'hour')) ?? 0, min: wholeNumberOf(fieldOf(value, 'min')) ?? 0 };
}

/** Undefined without a timetable; `days` runs from Sunday, with undefined for a day that has no entry. */
export function timetableOf(value) {
  if (!isExpandedRecord(value)) return undefined;
  const dayOf = (day) =>
    isExpandedRecord(day)
      ? { is_open: flagOf(day.is_open) ?? false, open: timeOf(day.open), close: timeOf(day.close) }
      : undefined;
  return { is_active: flagOf(value.is_active) ?? false, days: weekdays.map((name) => dayOf(value[name])) };
}

/** A zone without a distance reaches no one. The zones come sorted by distance, the nearest first. */
function zonesOf(value) {
  const zones = Array.isArray(value) ? value : [];
  return zones
    .map((zone) => ({
      distance: numberOf(fieldOf(zone, 'distance')),
      price: numberOf(fieldOf(zone, 'price')),
      minimum: numberOf(fieldOf(zone, 'minimum_order')),
    }))
    .filter((zone) => zone.distance !== undefined)
    .sort((a, b) => a.distance - b.distance);
}

/** A threshold is active only when it is switched on and has a value. */
function freeFromOf(value) {
  const amount = numberOf(fieldOf(value, 'value'));
  return flagOf(fieldOf(value, 'is_active')) === true ? amount : undefined;
}

/** The delivery fields of a store. Absent amounts and ranges stay undefined. */
export function deliveryOf(store) {
  const terms = fieldOf(store, 'deliveryInformation');
  return {
    location: pointOf(fieldOf(store, 'location')),
    price: numberOf(fieldOf(terms, 'price')),
    minimumOrder: numberOf(fieldOf(terms, 'minimum_order')),
    range: numberOf(fieldOf(terms, 'distance')),
    centre: pointOf(fieldOf(terms, 'location')),
    zones: zonesOf(fieldOf(terms, 'zones')),
    freeFrom: freeFromOf(fieldOf(terms, 'free_from_order_value')),
  };
}
