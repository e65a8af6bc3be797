// Rewards and promo codes.

import { current, farFuture } from './records.js';

const plenty = 100_000;

function addRewards(records, origin) {
  const cinema = { source: { name: 'Kino Pod Chmurką', url: `${origin}/partner` } };
  const rewards = [
    ['coffee', 'treats', 'Kawa na wynos', 3, 'cocoa', 'hot-beverage cookie', 'Dowolna kawa w Bistro Pod Kasztanem.'],
    ['cake', 'treats', 'Kawałek tortu', 8, 'berry', 'shortcake strawberry', 'Do wyboru z witryny Cukierni Malinowej.'],
    ['pizza', 'treats', 'Duża pizza', 40, 'tomato', 'whole-pizza tomato olive herb', 'Dowolna pizza 42 cm.'],
    ['doughnut', 'treats', 'Pączek', 1, 'sky', 'doughnut', 'Rozeszły się w tłusty czwartek.', { stock: 0 }],
    ['cinema', 'outings', 'Bilet do kina', 10, 'night', 'admission-tickets popcorn star', 'Na dowolny seans.', cinema],
    ['workshop', 'outings', 'Warsztaty sushi', 200, 'lagoon', 'sushi avocado', 'Już wkrótce.', { state: 'preview' }],
  ];
  for (const [key, tag, name, price, backdrop, subject, description, fields] of rewards) {
    records.add('Reward', {
      ...current,
      objectId: `reward-${key}`,
      tag,
      name,
      price,
      description,
      howToUse: 'Aktywuj nagrodę przy kasie i pokaż kod.',
      target: 'fuvo',
      state: 'ready',
      stock: plenty,
      source: { name: 'Fuvo food' },
      imagePhotoSmall: records.dishPicture(400, backdrop, subject),
      imagePhotoLarge: records.dishPicture(900, backdrop, subject),
      ...fields,
    });
  }
}

function addPromoCodes(records) {
  const inPizzeria = { targetType: 'store', target: 'pizzeria' };
  const codes = [
    ['witaj', 'Na dobry początek', 'percent', 0.1],
    ['pizza15', '15 zł na pizzę', 'value', 15, { ...inPizzeria, minimumOrderValue: 60 }],
    ['odbior', 'Taniej z odbiorem', 'percent', 0.2, { ...inPizzeria, deliveryType: 'collect', usesPerCustomer: 3 }],
    ['dostawa', 'Dostawa gratis', 'percent', 1, { discountTarget: 'delivery', deliveryType: 'delivery' }],
    ['bon20', 'Bon podarunkowy', 'value', 20, { tag: 'voucher', description: 'Do wykorzystania w każdym lokalu.' }],
    ['lato', 'Letnia promocja', 'percent', 0.3, { expirationDate: 1 }],
    ['pierwsi', 'Dla pierwszej setki', 'value', 25, { stock: 0 }],
  ];
  for (const [code, name, discountType, value, fields] of codes) {
    records.add('PromoCode', {
      objectId: `code-${code}`,
      ACL: {},
      code,
      name,
      discountType,
      value,
      tag: 'promo',
      description: '',
      targetType: 'all',
      target: '',
      deliveryType: 'all',
      discountTarget: 'order',
      minimumOrderValue: 0,
      expirationDate: farFuture,
      stock: plenty,
      usesPerCustomer: 1,
      ...fields,
    });
  }
}

export function addOffers(records, origin) {
  addRewards(records, origin);
  addPromoCodes(records);
}
