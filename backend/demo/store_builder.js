import { unlimitedStock } from '../cloud/availability.js';
import { current, everyDay, farFuture, geoPoint, oClock } from './records.js';

const minutes = 60;

const flags = (all, chosen) => Object.fromEntries(all.map((name) => [name, chosen.includes(name)]));

export function openDaily(fromHour, untilHour) {
  return { is_active: true, ...everyDay({ is_open: true, open: oClock(fromHour), close: oClock(untilHour) }) };
}

/** Adds one store and its menu. The id of everything in it is the store's id, a dash and the thing's key. */
export class StoreBuilder {
  #records;
  #id;
  #backdrops;
  #sortIndex = 0;

  /** What the description does not name is as in most stores; other keys become fields of the `Store`. */
  constructor(records, description) {
    const {
      id, name, about, section, cuisines, at: [street, number, latitude, longitude], backdrops, logo, table,
      kinds = ['delivery', 'collect'], times = ['asap', 'today'], payments = ['online', 'card', 'cash'],
      delivery, misc, ...fields
    } = description;
    this.#records = records;
    this.#id = id;
    this.#backdrops = backdrops;
    const [backdrop] = backdrops;
    records.add('Store', {
      objectId: id,
      name,
      storeType: 'restaurant',
      category: cuisines,
      availabilityTag: section,
      searchTag: id,
      userObjectId: `owner-${id}`,
      platform: 'mobile',
      currency: 'pln',
      isActive: true,
      isOpen: true,
      isVerified: true,
      highTraffic: false,
      hasCourier: true,
      preference: [],
      features: { zero_waste: false },
      location: geoPoint(latitude, longitude),
      openingHours: openDaily(0, 24),
      deliveryType: flags(['delivery', 'collect', 'sitin', 'room'], kinds),
      completionType: flags(['asap', 'today', 'schedule'], times),
      paymentMethod: flags(['online', 'card', 'cash'], payments),
      deliveryInformation: {
        price: 7,
        minimum_order: 25,
        distance: 8,
        zones: [],
        description: '',
        free_from_order_value: { is_active: false, value: 0 },
        ...delivery,
      },
      addressInformation: {
        street,
        building_number: number,
        flat_number: '',
        city: 'Kraków',
        phone_number: '48120000000',
        email: `${id}@fuvo.test`,
        business_information: `${name} sp. z o.o., ${street} ${number}, Kraków`,
      },
      deliveryWaitingTime: 30 * minutes,
      collectWaitingTime: 15 * minutes,
      misc: {
        description: about,
        waiting_time: {
          delivery_is_active: times.includes('asap'),
          delivery_offset: 15 * minutes,
          collect_is_active: times.includes('asap'),
          collect_offset: 10 * minutes,
        },
        ...misc,
      },
      logoUrlAdmin: records.logoPicture(400, backdrop, logo),
      logoSmallUrlAdmin: records.logoPicture(200, backdrop, logo),
      imageUrlAdmin: records.tablePicture(1500, backdrop, table),
      imageSmallUrlAdmin: records.tablePicture(1000, backdrop, table),
      ...fields,
    });
  }

  idOf(key) {
    return `${this.#id}-${key}`;
  }

  /** `products` are rows of key, name, price, picture subject, description and further fields. */
  category(key, name, products, fields = {}) {
    const categoryObjectId = this.#add('Category', key, { name, description: '', isActive: true, ...fields });
    this.special(categoryObjectId, products);
  }

  /** Adds products under a category id, such as one of the sections that the app itself knows. */
  special(categoryObjectId, products) {
    for (const [key, name, price, subject, description, fields] of products) {
      this.#product(key, { name, price, description, categoryObjectId, ...this.#pictures(subject), ...fields });
    }
  }

  /** `options` are rows of key, name, price and, optionally, the price for each size tag. Gives the group's id. */
  optionGroup(key, name, [minimum, maximum], options) {
    const ids = options.map(([optionKey, optionName, price, sizePrices = {}]) =>
      this.#product(optionKey, {
        name: optionName,
        price,
        tag: 'variant',
        categoryObjectId: 'variant',
        modifiers: Object.entries(sizePrices).map(([tag, sizePrice]) => ({ tag, price: sizePrice })),
      }),
    );
    const limits = { rule: { minimum, maximum }, limitOfPurchase: maximum };
    return this.#product(key, { name, price: 0, tag: 'option', categoryObjectId: 'option', options: ids, ...limits });
  }

  schedule(key, fields) {
    this.#records.add('OrderSchedule', {
      objectId: this.idOf(key),
      storeObjectId: this.#id,
      isActive: true,
      expirationDate: farFuture,
      completionTime: 0,
      deliveryNote: '',
      collectNote: '',
      ...fields,
    });
  }

  /** The value of `availabilityTimes` for a product that is served only between two hours. */
  servedBetween(key, fromHour, untilHour) {
    const days = everyDay({ is_active: true, start: oClock(fromHour), stop: oClock(untilHour) });
    const objectId = this.#records.add('AvailabilityTimes', { objectId: this.idOf(key), ...days });
    return { __type: 'Pointer', className: 'AvailabilityTimes', objectId };
  }

  #product(key, fields) {
    const defaults = { ...current, tag: 'product', status: 0, stock: unlimitedStock, priority: this.#sortIndex };
    return this.#add('Product', key, { ...defaults, ...fields });
  }

  #add(className, key, fields) {
    const place = { objectId: this.idOf(key), storeObjectId: this.#id, sortIndex: ++this.#sortIndex };
    return this.#records.add(className, { ...place, ...fields });
  }

  #pictures(subject) {
    if (!subject) return {};
    const backdrop = this.#backdrops[this.#sortIndex % this.#backdrops.length];
    return {
      imageUrlAdmin: this.#records.dishPicture(900, backdrop, subject),
      imageSmallUrlAdmin: this.#records.dishPicture(400, backdrop, subject),
    };
  }
}

/** The `modifiers` of a product from rows of tag, name and price. */
export function sizes(...rows) {
  return rows.map(([tag, name, price, isActive = true]) => ({ tag, name, price, is_active: isActive }));
}
