// Writes the demo into an empty server through the REST API.

import { addBasics, remoteConfig } from './basics.js';
import { addDelicatessen } from './delicatessen.js';
import { addFeeds } from './feeds.js';
import { addOffers } from './offers.js';
import { addOtherStores } from './other_stores.js';
import { Records } from './records.js';
import { addRestaurants } from './restaurants.js';

const batchSize = 50;

export function demoRecords(origin) {
  const records = new Records();
  for (const add of [addBasics, addRestaurants, addOtherStores, addDelicatessen, addFeeds, addOffers]) {
    add(records, origin);
  }
  return records;
}

async function createAll(master, records) {
  for (let start = 0; start < records.length; start += batchSize) {
    const requests = records
      .slice(start, start + batchSize)
      .map(([className, body]) => ({ method: 'POST', path: `/parse/classes/${className}`, body }));
    const answers = await master.request('POST', '/batch', { requests });
    const failed = answers.findIndex((answer) => answer.error);
    if (failed >= 0) throw new Error(`cannot seed ${requests[failed].body.objectId}: ${answers[failed].error.error}`);
  }
}

export async function seedDemo(master, origin, pictures) {
  const { all, drawings } = demoRecords(origin);
  for (const [name, svg] of drawings) pictures.addDrawing(name, svg);

  // News is shown by creation time, which a batch leaves to chance.
  const isNews = ([className]) => className === 'News';
  await createAll(master, all.filter((record) => !isNews(record)));
  for (const [className, fields] of all.filter(isNews)) await master.create(className, fields);
  await master.request('PUT', '/config', { params: remoteConfig(origin) });
}

/** Points the demo's links at `origin`, after the server had to move to another port. */
export async function relinkDemo(master, origin) {
  const links = (fields) => Object.entries(fields).filter(([, value]) => JSON.stringify(value)?.includes(origin));
  for (const [className, fields] of demoRecords(origin).all) {
    if (links(fields).length > 0) await master.update(className, fields.objectId, Object.fromEntries(links(fields)));
  }
  await master.request('PUT', '/config', { params: Object.fromEntries(links(remoteConfig(origin))) });
}
