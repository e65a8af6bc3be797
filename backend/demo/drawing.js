// Composes the demo's pictures as SVG from the illustrations of @iconify-json/fluent-emoji-flat (MIT).
//
// A subject is a list of illustration names: the dish first, then what lies around it.
// The dish "whole-pizza" is drawn here, with the rest of the list as its toppings.

import { createRequire } from 'node:module';

const { icons } = createRequire(import.meta.url)('@iconify-json/fluent-emoji-flat/icons.json');
const iconSide = 32;

/** The light and the deep shade of each backdrop. */
const backdrops = {
  tomato: ['#ff9a76', '#e2452f'],
  honey: ['#ffe08a', '#f5a623'],
  basil: ['#c3e8a4', '#4fa564'],
  lagoon: ['#9fe3dd', '#23949c'],
  berry: ['#ffc2d4', '#e8578a'],
  plum: ['#b896ea', '#5b2c91'],
  cocoa: ['#e3b98f', '#94592f'],
  sky: ['#c4e5ff', '#5a9fe6'],
  night: ['#5d6b9c', '#232947'],
};

/** Pale dishes are served on a dark plate. */
const paleDishes = ['sushi', 'rice-ball', 'dumpling', 'soft-ice-cream', 'egg', 'garlic', 'glass-of-milk', 'burrito', 'newspaper'];

const circle = (x, y, radius, fill, more = '') => `<circle cx="${x}" cy="${y}" r="${radius}" fill="${fill}" ${more}/>`;
const shadowed = (content) => `<g filter="url(#lift)">${content}</g>`;
const place = (x, y, scale, turn, content) =>
  `<g transform="translate(${x} ${y}) rotate(${turn}) scale(${scale})">${content}</g>`;

function polar(radius, degrees) {
  return [radius * Math.cos((degrees * Math.PI) / 180), radius * Math.sin((degrees * Math.PI) / 180)];
}

function icon(name, x, y, side, turn = 0) {
  if (!icons[name]) throw new Error(`there is no illustration named ${name}`);
  return place(x, y, side / iconSide, turn, place(-iconSide / 2, -iconSide / 2, 1, 0, icons[name].body));
}

/** Points that fill a disc evenly, like the seeds of a sunflower. */
function scatter(count, radius, startDegrees) {
  const goldenAngle = 137.5;
  return Array.from({ length: count }, (_, index) =>
    polar(radius * Math.sqrt((index + 0.5) / count), startDegrees + index * goldenAngle),
  );
}

function wholePizza(toppings) {
  const cuts = [15, 75, 135].map((turn) => place(0, 0, 1, turn, '<path d="M-32 0H32" stroke="#c97a2b" stroke-width=".4"/>'));
  return [
    circle(0, 0, 33, '#dd9442'),
    circle(-0.3, -0.4, 31.8, '#f0b866'),
    circle(0, 0, 28.6, '#d8402a'),
    ...scatter(26, 22.5, 0).map(([x, y], index) => circle(x, y, 5.6, index % 3 ? '#ffdf85' : '#ffeeb5')),
    ...scatter(18, 26, 70).map(([x, y]) => circle(x, y, 0.9, '#efae4a')),
    ...cuts,
    ...scatter(14, 23, 40).map(([x, y], index) => icon(toppings[index % toppings.length], x, y, 10, index * 67)),
    ...scatter(22, 27, 200).map(([x, y]) => circle(x, y, 0.35, '#3f7d35')),
  ].join('');
}

/** A plate with the dish on it, about 80 units across and centred on the origin. */
function plate([dish, ...extras]) {
  const [rim, well] = paleDishes.includes(dish) ? ['#464b5c', '#363a49'] : ['#fffdf9', '#f7f0e6'];
  return [
    circle(1.5, 3.5, 42, 'url(#shadow)'),
    circle(0, 0, 37, rim),
    circle(0, 0, 31, well),
    dish === 'whole-pizza' ? wholePizza(extras) : shadowed(icon(dish, 0, -1, 55)),
  ].join('');
}

/** The extras, repeated over `spots` of [x, y, side]. */
function garnish(extras, spots) {
  if (extras.length === 0) return '';
  const pieces = spots.map(([x, y, side], index) => icon(extras[index % extras.length], x, y, side, index * 47 - 20));
  return shadowed(pieces.join(''));
}

/** The drawing is 100 units high, with its origin in the centre. */
function canvas(width, height, backdrop, content) {
  const [light, deep] = backdrops[backdrop];
  const across = (100 * width) / height;
  const box = `x="${-across / 2}" y="-50" width="${across}" height="100"`;
  const crumbs = scatter(across / 2, across * 0.7, 0).map(([x, y], index) =>
    circle(x, y, 0.5 + (index % 3) * 0.4, 'white', 'opacity=".3"'),
  );
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}"
    viewBox="${-across / 2} -50 ${across} 100">
    <radialGradient id="backdrop" cx=".35" cy=".25" r="1">
      <stop stop-color="${light}"/><stop offset="1" stop-color="${deep}"/>
    </radialGradient>
    <radialGradient id="shadow"><stop offset=".8" stop-opacity=".3"/><stop offset="1" stop-opacity="0"/></radialGradient>
    <filter id="lift"><feDropShadow dx=".5" dy="1.2" stdDeviation=".8" flood-color="#3a1c00" flood-opacity=".35"/></filter>
    <rect ${box} fill="url(#backdrop)"/>${crumbs.join('')}${content}</svg>`;
}

/** A square picture of one dish. */
export function drawDish(side, backdrop, subject) {
  const corners = [[-36, -36, 21], [36, 35, 23], [38, -38, 15], [-38, 38, 16]];
  return canvas(side, side, backdrop, plate(subject) + garnish(subject.slice(1), corners));
}

/** A wide picture of a laid table: the first subject in the middle and one to each side. */
export function drawTable(width, backdrop, subjects) {
  const [middle, left, right] = subjects.map(plate);
  const plates = place(-80, 10, 0.88, -8, left) + place(80, -8, 0.88, 8, right) + place(0, 0, 1.14, 0, middle);
  const gaps = [[-50, -36, 17], [50, 36, 17], [-108, -34, 19], [108, 36, 19], [-42, 41, 12], [43, -41, 12]];
  const extras = [...new Set(subjects.flatMap((subject) => subject.slice(1)))];
  return canvas(width, width * 0.4, backdrop, plates + garnish(extras, gaps));
}

/** A wide picture that is dark and empty in the middle, where the app writes a banner's title in white. */
export function drawBanner(width, backdrop, subjects) {
  const [main, second, third] = subjects.map(plate);
  const shade = `<rect x="-125" y="-50" width="250" height="100" fill="${backdrops[backdrop][1]}" opacity=".8"/>`;
  const plates = place(-113, -6, 1, -8, main) + place(110, -28, 0.7, 8, second) + place(113, 24, 0.6, -8, third);
  const edges = [[-62, -37, 16], [64, -38, 14], [-20, -42, 10], [24, -40, 11]];
  const extras = [...new Set(subjects.flatMap((subject) => subject.slice(1)))];
  return canvas(width, width * 0.4, backdrop, shade + plates + garnish(extras, edges));
}

export function drawLogo(side, backdrop, name) {
  const ring = circle(0, 0, 42, 'none', 'stroke="white" stroke-width="1.6" stroke-dasharray="0 4.4" stroke-linecap="round"');
  return canvas(side, side, backdrop, ring + circle(0, 0, 37, 'white') + shadowed(icon(name, 0, 0, 52)));
}
