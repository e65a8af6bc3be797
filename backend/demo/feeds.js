// What the feeds show around the stores: banners, curated lists and news.

import { current, geoPoint } from './records.js';

const glyphs = { tags: '\uf2ab', cutlery: '\uf3aa', leaf: '\uf1fd', flame: '\uf31a', coffee: '\uf272', trophy: '\uf356' };

function addBanners(records, origin) {
  const toStore = (storeObjectId) => ({ target: 'store', storeObjectId });
  const toScene = (goTo) => ({ target: 'scene', goTo });
  const banners = [
    ['pizza', 'home', 'Prosto z pieca', 'Darmowa dostawa od 100 zł', toStore('pizzeria'), 'plum',
      ['whole-pizza brown-mushroom bacon olive', 'whole-pizza tomato herb', 'whole-pizza hot-pepper onion bell-pepper']],
    ['news', 'home', 'Co u nas?', 'Nowe lokale i smaki', toScene('news'), 'sky',
      ['newspaper sparkles', 'croissant strawberry', 'hot-beverage cookie']],
    ['history', 'home', 'Zamów ponownie', 'Twoje poprzednie zamówienia', toScene('orders_history'), 'basil',
      ['takeout-box red-heart', 'hamburger tomato', 'sushi avocado']],
    ['rewards', 'home', 'Zbieraj punkty', 'Punkt za każde 10 zł', toScene('rewards'), 'berry',
      ['wrapped-gift sparkles party-popper', 'shortcake cherries', 'admission-tickets star']],
    ['about', 'restaurant', 'Jak działa Fuvo food?', 'Trzy kroki do obiadu', { ...toScene('iframe'), url: `${origin}/about` }, 'lagoon',
      ['motor-scooter sparkles', 'pizza tomato', 'green-salad lemon']],
    ['cinema', 'restaurant', 'Kino Pod Chmurką', 'Seans za punkty', { target: `${origin}/partner` }, 'night',
      ['popcorn star', 'admission-tickets sparkles', 'cup-with-straw star']],
    ['burgers', 'restaurant', 'Trzeci za pół ceny', '', toStore('burgers'), 'tomato',
      ['hamburger bacon cheese-wedge', 'hamburger cucumber', 'hamburger onion']],
    ['morning', 'breakfast', '', '', { target: 'image' }, 'honey',
      ['cooking bacon tomato', 'croissant strawberry', 'waffle blueberries']],
    ['boxes', 'catering', 'Tydzień bez gotowania', 'Wybierz dni dostaw', toStore('catering'), 'lagoon',
      ['bento-box broccoli', 'green-salad carrot', 'curry-rice avocado']],
  ];
  banners.forEach(([key, section, name, description, target, backdrop, table], sortIndex) => {
    records.add('Promote', {
      ...current,
      ...target,
      objectId: `banner-${key}`,
      name,
      description,
      sortIndex,
      availabiltyTag: section,
      // The app asks for banners with start < hour <= end.
      availabilityStartHour: -1,
      availabilityEndHour: 24,
      location: geoPoint(50.0617, 19.9373),
      distance: 10,
      misc: { title: true, overlay: false, description: description !== '' },
      imageSmallUrlAdmin: name ? records.bannerPicture(1000, backdrop, table) : records.tablePicture(1000, backdrop, table),
    });
  });
}

function addLists(records) {
  const promotionTags = ['free_delivery', 'multi_item_discount', 'daily_promo', 'two_for_one'];
  const lists = [
    ['wall', 'promo_all', 'Promocje', glyphs.tags, { style: { icon_color: 'red' }, misc: { tags: promotionTags } }],
    ['wall', 'dish_of_the_day', 'Danie dnia', glyphs.cutlery],
    ['wall', 'zero_waste', 'Talvik', glyphs.leaf, { style: { icon_color: 'green' } }],
    ['product', 'bestsellers', 'Hity okolicy', glyphs.flame],
    // The feeds fetch only products whose tag has a list. These stay empty: their products go to "promo_all".
    ...promotionTags.map((tag) => ['wall', tag, 'Promocje', glyphs.tags]),
    ['reward', 'treats', 'Coś pysznego', glyphs.coffee],
    ['reward', 'outings', 'Na mieście', glyphs.trophy],
  ];
  lists.forEach(([targetType, tag, name, icon, fields], sortIndex) => {
    const always = { ...current, availabilityTag: 'all', availabilityStartHour: 0, availabilityEndHour: 24 };
    records.add('List', { ...always, objectId: `list-${tag}`, targetType, tag, name, icon, sortIndex, ...fields });
  });
}

function addNews(records, origin) {
  records.add('News', {
    objectId: 'news-welcome',
    title: 'Witamy w Krakowie',
    description: 'Zaczynamy z lokalami, w których sami jadamy. Na dobry początek: kod WITAJ.',
  });
  records.add('News', {
    objectId: 'news-parcels',
    title: 'Paczki Talvik',
    description: 'Wieczorne wypieki za ułamek ceny. Nic się nie marnuje.',
    image: records.dishPicture(400, 'basil', 'basket croissant pretzel'),
  });
  records.add('News', {
    objectId: 'news-cinema',
    title: 'Do kina za punkty',
    description: 'W programie lojalnościowym czekają bilety na seanse pod gołym niebem.',
    image: records.dishPicture(400, 'night', 'popcorn star admission-tickets'),
    url: `${origin}/partner`,
  });
}

export function addFeeds(records, origin) {
  addBanners(records, origin);
  addLists(records);
  addNews(records, origin);
}
