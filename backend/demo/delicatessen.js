// The store with the longest menu that the app loads: 50 goods from 5 farms in 2 packs make 500 products.

import { StoreBuilder } from './store_builder.js';

const farms = ['z Liszek', 'spod Ojcowa', 'z Podhala', 'z Łącka', 'z Lanckorony'];
const packs = [{ grams: 250, priceFactor: 1 }, { grams: 500, priceFactor: 1.8 }];

/** For each shelf, rows of name, illustration and the price of the small pack. */
const shelves = {
  Owoce: [
    ['Jabłka', 'red-apple', 2], ['Gruszki', 'pear', 3], ['Truskawki', 'strawberry', 7], ['Borówki', 'blueberries', 11],
    ['Czereśnie', 'cherries', 8], ['Brzoskwinie', 'peach', 5], ['Winogrona', 'grapes', 6], ['Papierówki', 'green-apple', 3],
    ['Melon', 'melon', 5], ['Arbuz', 'watermelon', 3],
  ],
  Warzywa: [
    ['Pomidory', 'tomato', 4], ['Ogórki', 'cucumber', 3], ['Marchew', 'carrot', 2], ['Ziemniaki', 'potato', 1.5],
    ['Brokuły', 'broccoli', 4], ['Papryka', 'bell-pepper', 5], ['Cebula', 'onion', 1.5], ['Bakłażan', 'eggplant', 5],
    ['Kukurydza', 'ear-of-corn', 4], ['Sałata', 'leafy-green', 4],
  ],
  'Nabiał i mięso': [
    ['Ser żółty', 'cheese-wedge', 13], ['Masło', 'butter', 10], ['Jajka', 'egg', 6], ['Kefir', 'glass-of-milk', 3],
    ['Boczek', 'bacon', 12], ['Antrykot', 'cut-of-meat', 24], ['Udka', 'poultry-leg', 7], ['Golonka', 'meat-on-bone', 9],
    ['Pstrąg', 'fish', 15], ['Kiełbaski', 'hot-dog', 11],
  ],
  Spiżarnia: [
    ['Miód', 'honey-pot', 16], ['Konfitura', 'jar', 12], ['Fasola', 'beans', 5], ['Grzyby', 'brown-mushroom', 19],
    ['Czosnek', 'garlic', 8], ['Zioła', 'herb', 9], ['Orzeszki', 'peanuts', 7], ['Kasztany', 'chestnut', 10],
    ['Papryczki', 'hot-pepper', 9], ['Przecier', 'canned-food', 6],
  ],
  'Pieczywo i słodycze': [
    ['Chleb', 'bread', 5], ['Bułki', 'baguette-bread', 5], ['Podpłomyki', 'flatbread', 7], ['Obwarzanki', 'bagel', 6],
    ['Rogale', 'croissant', 11], ['Ciastka', 'cookie', 10], ['Czekolada', 'chocolate-bar', 18], ['Krówki', 'candy', 9],
    ['Pączki', 'doughnut', 12], ['Placek', 'pie', 13],
  ],
};

function variants([name, illustration, basePrice]) {
  return farms.flatMap((farm, farmIndex) =>
    packs.map(({ grams, priceFactor }) => [
      `${illustration}-${farmIndex}-${grams}`,
      `${name} ${farm} ${grams} g`,
      Math.round((basePrice + farmIndex / 2) * priceFactor * 10) / 10,
      illustration,
      'Od małopolskiego gospodarza.',
      { weight: String(grams) },
    ]),
  );
}

export function addDelicatessen(records) {
  const store = new StoreBuilder(records, {
    id: 'deli',
    name: 'Delikatesy Spiżarnia',
    about: 'Pięćset produktów od okolicznych gospodarzy.',
    section: 'delicatese',
    storeType: 'shop',
    cuisines: ['premium', 'meat', 'vege'],
    at: ['Rynek Kleparski', '20', 50.0675, 19.9408],
    backdrops: ['lagoon', 'honey'],
    logo: 'basket',
    table: ['cheese-wedge grapes olive', 'cut-of-meat herb', 'honey-pot red-apple'],
    delivery: { price: 9, minimum_order: 30, free_from_order_value: { is_active: true, value: 150 } },
  });
  Object.entries(shelves).forEach(([name, goods], index) => store.category(`shelf-${index}`, name, goods.flatMap(variants)));
}
