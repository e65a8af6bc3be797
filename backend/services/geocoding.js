// Stands in for the address search, over the addresses of the demo.

import express from 'express';
import { addresses } from '../demo/addresses.js';

function fold(text) {
  return text
    .toLowerCase()
    .replaceAll('ł', 'l')
    .normalize('NFD')
    .replace(/\p{Mark}/gu, '')
    .trim();
}

const isBlank = (character) => /\s/.test(character);

/** Splits off the last word when it is a house number, in one pass whatever the run of blanks before it. */
function splitNumber(place) {
  let numberStart = place.length;
  while (numberStart > 0 && !isBlank(place[numberStart - 1])) numberStart--;
  let streetEnd = numberStart;
  while (streetEnd > 0 && isBlank(place[streetEnd - 1])) streetEnd--;
  const hasNumber = streetEnd > 0 && /\d/.test(place[numberStart] ?? '');
  return hasNumber ? [place.slice(0, streetEnd), place.slice(numberStart)] : [place, undefined];
}

/** Reads "street number,city"; the number and the city may be missing. */
function parse(text) {
  const [place, city = ''] = text.split(',').map(fold);
  const [street, number] = splitNumber(place.replace(/^(ul|al|os)\.\s*/, ''));
  return { street, number, city };
}

/** The addresses with the typed number, or else all that are known in the street. */
export function search(text) {
  const { street, number, city } = parse(text);
  if (!street) return [];
  const inStreet = addresses.filter(
    (address) => fold(address.street ?? address.suburb).includes(street) && (!city || fold(address.city) === city),
  );
  const exact = inStreet.filter((address) => fold(address.housenumber) === number);
  return exact.length > 0 ? exact : inStreet;
}

function feature(address) {
  const town = [address.postcode, address.city].filter(Boolean).join(' ');
  const formatted = `${address.street ?? address.suburb} ${address.housenumber}, ${town}, Polska`;
  return {
    type: 'Feature',
    properties: { ...address, formatted },
    geometry: { type: 'Point', coordinates: [address.lon, address.lat] },
  };
}

export function geocodingRouter(apiKey) {
  return express.Router().get('/v1/geocode/search', ({ query }, response) => {
    if (query.apiKey !== apiKey) return response.status(401).json({ error: 'wrong apiKey' });
    const found = search(String(query.text ?? '')).slice(0, Number(query.limit) || undefined);
    response.json({ type: 'FeatureCollection', features: found.map(feature) });
  });
}
