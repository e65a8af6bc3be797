// The demo data, read with the app's own queries.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { geoPoint } from '../demo/records.js';
import { config, stranger } from './support.js';

const now = Math.floor(Date.now() / 1000);
const current = { isActive: true, startDate: { $lt: now }, expirationDate: { $gt: now } };
const near = (km) => ({ $nearSphere: geoPoint(50.0672, 19.9385), $maxDistanceInKilometers: km });
const storesOf = (availabilityTag) =>
  stranger.find('Store', { isActive: true, platform: 'mobile', location: near(15), availabilityTag });

test('the address search gives one answer, several, none, or one without a postcode', async () => {
  const search = (text, apiKey) =>
    fetch(`${config.geocoding.host}/v1/geocode/search?${new URLSearchParams({ text, apiKey, limit: 12 })}`);
  const cases = {
    'dluga 5,krakow': ['Długa 5, 31-147 Kraków, Polska'],
    'grodzka 1,krakow': ['Grodzka 20, 31-006 Kraków, Polska', 'Grodzka 52, 31-044 Kraków, Polska'],
    'polna 7,krakow': ['Polna 7, Kraków, Polska'],
    'nieznana 1,krakow': [],
  };
  for (const [text, expected] of Object.entries(cases)) {
    const { features } = await (await search(text, config.geocoding.apiKey)).json();
    assert.deepEqual(
      features.map(({ properties }) => properties.formatted),
      expected,
    );
  }
  assert.equal((await search('dluga 5,krakow', 'wrong')).status, 401);
});

test('a search for stores keeps to its radius', async () => {
  const countWithin = async (km) => (await stranger.find('Store', { location: near(km) })).length;
  const [close, all] = [await countWithin(1), await countWithin(15)];
  assert.ok(close > 0 && close < all, `${close} of ${all}`);
});

test('every section has stores, and "home" has them all', async () => {
  const sections = ['restaurant', 'breakfast', 'cake', 'catering', 'delicatese', 'foodtruck', 'special', 'vek'];
  const bySection = await Promise.all(sections.map(storesOf));
  assert.ok(bySection.every((stores) => stores.length > 0));
  const ids = (stores) => stores.map(({ objectId }) => objectId).sort();
  assert.deepEqual(ids(await storesOf('home')), ids(bySection.flat()));
});

test('every menu is whole: its option groups, options and categories come with it', async () => {
  for (const { objectId, misc } of await storesOf('home')) {
    const storeObjectId = misc.stock_source ?? objectId;
    const onMenu = { ...current, status: 0, stock: { $ne: 0 }, storeObjectId };
    const products = await stranger.find('Product', onMenu, {
      order: 'sortIndex',
      limit: 500,
      include: 'availabilityTimes',
    });
    const categories = await stranger.find('Category', { storeObjectId, isActive: true });
    const known = new Set([...products, ...categories].map((record) => record.objectId));
    for (const special of ['zero_waste', 'dish_of_the_day', 'daily_promo', 'variant', 'option']) known.add(special);
    const named = products.flatMap((product) => [product.categoryObjectId, ...(product.options ?? [])]);
    assert.deepEqual(
      named.filter((id) => !known.has(id)),
      [],
    );
    assert.ok(objectId === 'deli' ? products.length === 500 : products.length > 0, objectId);
  }
});

test('banners and lists are there at the first and the last hour of the day', async () => {
  for (const hour of [0, 23]) {
    const bannerHours = { availabilityStartHour: { $lt: hour }, availabilityEndHour: { $gte: hour } };
    const listHours = { availabilityStartHour: { $lte: hour }, availabilityEndHour: { $gt: hour } };
    const banners = await stranger.find(
      'Promote',
      { ...current, ...bannerHours, location: near(10) },
      { order: 'sortIndex' },
    );
    const lists = await stranger.find('List', { ...current, ...listHours, availabilityTag: { $in: ['home', 'all'] } });
    assert.ok(['news', 'iframe', 'orders_history'].every((scene) => banners.some(({ goTo }) => goTo === scene)));
    assert.deepEqual(new Set(lists.map(({ targetType }) => targetType)), new Set(['wall', 'product', 'reward']));
  }
});

test('the remaining reads of the app are answered', async () => {
  assert.equal(
    (await stranger.find('Reward', { ...current, stock: { $gt: 0 } }, { order: 'createAt', limit: 6 })).length,
    5,
  );
  assert.equal((await stranger.find('News', {}, { order: '-createdAt' }))[0].objectId, 'news-cinema');
  assert.equal((await stranger.get('CustomData', config.city_list_object_id)).data_array[0].name, 'Kraków');
  assert.equal((await stranger.get('OrderSchedule', config.order_schedule_today_object_id)).tag, 'today');
});

test('pictures and pages are served, and no other file', async () => {
  const { logoSmallUrlAdmin: logo } = await stranger.get('Store', 'pizzeria');
  assert.deepEqual([...new Uint8Array(await (await fetch(logo.url)).arrayBuffer()).slice(0, 2)], [0xff, 0xd8]);
  assert.equal((await fetch(logo.url.replace(logo.name, '..%2Fmaster-key'))).ok, false);

  const { params } = await stranger.request('GET', '/config');
  const pages = [
    params.terms_and_conditions_url,
    params.privacy_policy_url,
    config.support_chat_url,
    config.feedback_form_url,
    config.app_suggestions_form_url,
    `${config.maps.directions_url}D%C5%82uga%205`,
  ];
  for (const address of pages) assert.ok((await fetch(address)).ok, address);
});
