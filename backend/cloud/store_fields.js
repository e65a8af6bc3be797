// Store fields as the app reads them, so that the server prices and opens a store as the app shows it. What is
// missing, null or of another type is absent; a number may come as text, in plain decimal notation only.

const largestInt = 2147483647;
const significantDigits = 14;
export const weekdays = ['sunday', 'monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday'];

/** Optional minus, digits with an optional point (or a point and digits), optional exponent; no sign, no prefix. */
const decimal = /^-?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;

/** A record, but not a pointer to one. */
export const isExpandedRecord = (value) =>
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

export const fieldOf = (record, key) => (isExpandedRecord(record) ? record[key] : undefined);

/** `number` in 14 significant digits, as the app prints it: "0.3", "1.5e-07", "1e+21". */
function significantText(number) {
  const [mantissa, exponentText] = Math.abs(number).toExponential(significantDigits - 1).split('e');
  const digits = mantissa.replace('.', '');
  const exponent = Number(exponentText);
  const joined = (whole, fraction) => [whole, fraction.replace(/0+$/, '')].filter(Boolean).join('.');
  const sign = number < 0 ? '-' : '';
  if (exponent < -4 || exponent >= significantDigits) {
    const power = `${exponent < 0 ? '-' : '+'}${String(Math.abs(exponent)).padStart(2, '0')}`;
    return `${sign}${joined(digits[0], digits.slice(1))}e${power}`;
  }
  if (exponent < 0) return `${sign}0.${('0'.repeat(-exponent - 1) + digits).replace(/0+$/, '')}`;
  return sign + joined(digits.slice(0, exponent + 1), digits.slice(exponent + 1));
}

/**
 * A text, or a number in the words the app gives it: a whole number that fits in 64 bits in all its digits, any
 * other number in 14 significant digits; undefined for anything else.
 */
export function textOf(value) {
  if (typeof value === 'string') return value;
  if (typeof value !== 'number' || !Number.isFinite(value)) return undefined;
  const isWhole64 = Number.isInteger(value) && value > -(2 ** 63) && value < 2 ** 64;
  return isWhole64 ? String(value) : significantText(value);
}

/** A point needs both coordinates. */
export function pointOf(value) {
  const latitude = numberOf(fieldOf(value, 'latitude'));
  const longitude = numberOf(fieldOf(value, 'longitude'));
  return latitude === undefined || longitude === undefined ? undefined : { latitude, longitude };
}

/** A missing hour or minute is 0, and so is a time that is not a record. */
export function timeOf(value) {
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
