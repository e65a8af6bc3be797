import { createHash } from 'node:crypto';
import { weekdays } from '../cloud/store_fields.js';
import { now } from '../cloud/time.js';
import { drawBanner, drawDish, drawLogo, drawTable } from './drawing.js';

const yearSeconds = 365 * 86_400;

export const farFuture = now() + 10 * yearSeconds;
export const current = Object.freeze({ isActive: true, startDate: 0, expirationDate: farFuture });

export const geoPoint = (latitude, longitude) => ({ __type: 'GeoPoint', latitude, longitude });
export const everyDay = (day) => Object.fromEntries(weekdays.map((name) => [name, day]));
export const oClock = (hour) => ({ hour, min: 0 });

/** Collects the demo's records, and the drawings behind their files. Subjects are blank-separated names. */
export class Records {
  /** Pairs of class name and fields, in the order of adding. */
  all = [];
  drawings = new Map();

  /** Gives back the record's `objectId`, which the caller chooses so that it is the same in every instance. */
  add(className, fields) {
    this.all.push([className, fields]);
    return fields.objectId;
  }

  dishPicture(side, backdrop, subject) {
    return this.#file(drawDish(side, backdrop, subject.split(' ')));
  }

  tablePicture(width, backdrop, subjects) {
    return this.#file(drawTable(width, backdrop, subjects.map((subject) => subject.split(' '))));
  }

  bannerPicture(width, backdrop, subjects) {
    return this.#file(drawBanner(width, backdrop, subjects.map((subject) => subject.split(' '))));
  }

  logoPicture(side, backdrop, name) {
    return this.#file(drawLogo(side, backdrop, name));
  }

  /** The app caches a picture under the start of its name, so the name comes from the content. */
  #file(svg) {
    const name = `${createHash('sha256').update(svg).digest('hex').slice(0, 20)}.jpg`;
    this.drawings.set(name, svg);
    return { __type: 'File', name };
  }
}
