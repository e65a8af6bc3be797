// Writes the local backend's demo town into the JSON file that is named, for the stand-in to serve.

import { writeFileSync } from 'node:fs';
import { remoteConfig } from '../../backend/demo/basics.js';
import { demoRecords } from '../../backend/demo/seed.js';

const origin = 'https://town.example.com';
const longestMenu = 60;

// All pictures share four names, which keeps the tests off the disk.
function withAddress(_, value) {
  if (value?.__type !== 'File') return value;
  const name = `${parseInt(value.name[0], 16) % 4}-picture.png`;
  return { ...value, name, url: `${origin}/files/${name}` };
}

const records = demoRecords(origin).all.filter(([, { sortIndex = 0 }]) => sortIndex <= longestMenu);
writeFileSync(process.argv[2], JSON.stringify({ config: remoteConfig(origin), records }, withAddress));
