// The stores of the section "restaurant".

import { sizes, StoreBuilder } from './store_builder.js';

const ampleStock = 100_000;

function pizzeria(records) {
  const shared = {
    about: 'Pizza z pieca opalanego drewnem, na cieście dojrzewającym dwie doby.',
    section: 'restaurant',
    cuisines: ['pizza', 'italian', 'pasta'],
    logo: 'pizza',
    table: ['whole-pizza tomato herb olive', 'spaghetti garlic', 'green-salad hot-pepper'],
    userObjectId: 'owner-pizzeria',
  };
  const store = new StoreBuilder(records, {
    ...shared,
    id: 'pizzeria',
    name: 'Pizzeria Bella Wisła',
    at: ['Floriańska', '18', 50.0632, 19.9402],
    backdrops: ['tomato', 'basil', 'honey'],
    delivery: {
      price: 12,
      zones: [{ distance: 3, price: 6 }, { distance: 6, price: 9, minimum_order: 45 }],
      description: 'Dowozimy w torbach termicznych.',
      free_from_order_value: { is_active: true, value: 100 },
    },
    misc: { regulation_object_id: 'pizzeria-regulations' },
  });
  new StoreBuilder(records, {
    ...shared,
    id: 'branch',
    name: 'Bella Nowa Huta',
    at: ['Aleja Róż', '3', 50.0745, 20.0376],
    backdrops: ['basil'],
    delivery: { distance: 4 },
    misc: { stock_source: 'pizzeria' },
  });

  const options = [
    store.optionGroup('dough', 'Ciasto', [1, 1], [
      ['thin', 'Cienkie', 0],
      ['thick', 'Grube', 2],
    ]),
    store.optionGroup('toppings', 'Dodatki', [0, 3], [
      ['cheese', 'Dodatkowy ser', 4, { small: 4, large: 6 }],
      ['mushrooms', 'Pieczarki', 3, { small: 3, large: 4.5 }],
      ['olives', 'Oliwki', 3.5, { small: 3.5, large: 5 }],
      ['garlic', 'Sos czosnkowy', 2.5],
    ]),
  ];
  const pizza = (key, name, price, toppings, description, fields) => [
    key, name, price, `whole-pizza ${toppings}`, description,
    {
      options,
      modifiers: sizes(['small', '32 cm', price], ['large', '42 cm', price + 10], ['giant', '50 cm', price + 20, false]),
      allergen: ['gluten', 'diary'],
      ...fields,
    },
  ];
  store.category('pizzas', 'Pizza', [
    pizza('margherita', 'Margherita', 28, 'tomato herb', 'Sos z pomidorów, mozzarella, świeża bazylia.', {
      diets: ['vegetarian'],
      promotionTag: 'bestsellers',
    }),
    pizza('capricciosa', 'Capricciosa', 33, 'brown-mushroom bacon olive', 'Szynka, pieczarki, oliwki, mozzarella.'),
    pizza('diavola', 'Diavola', 35, 'hot-pepper bacon onion', 'Pikantne salami, papryczki, czerwona cebula.', {
      spiceLevel: 2,
      isRecommended: true,
    }),
    pizza('ortolana', 'Ortolana', 32, 'bell-pepper eggplant tomato broccoli', 'Grillowane warzywa i oliwa z ziołami.'),
    pizza('hawajska', 'Hawajska', 32, 'pineapple bacon', 'Szynka i ananas. Nie oceniamy.'),
  ]);
  store.category('pasta', 'Makarony i sałatki', [
    ['spaghetti', 'Spaghetti bolognese', 31, 'spaghetti tomato herb', 'Ragù duszone cztery godziny, parmezan.', {
      allergen: ['gluten', 'celery', 'eggs'],
      weight: '420',
      markings: { cutlery_required: true, heating_required: false },
      stock: ampleStock,
    }],
    ['salad', 'Sałatka grecka', 24.5, 'green-salad olive cucumber tomato', 'Feta, oliwki, ogórek, oregano.', {
      diets: ['vegetarian', 'glutenfree'],
    }],
  ]);
  store.category('extras', 'Desery i napoje', [
    ['tiramisu', 'Tiramisu', 16, 'shortcake hot-beverage chocolate-bar', 'Mascarpone, espresso, kakao.', { stock: ampleStock }],
    ['lemonade', 'Lemoniada', 9, 'tropical-drink lemon herb', 'Cytryna i mięta, 400 ml.'],
    ['water', 'Woda mineralna', 5],
  ]);
}

function burgers(records) {
  const store = new StoreBuilder(records, {
    id: 'burgers',
    name: 'Burger Smoka',
    about: 'Sezonowana wołowina i bułki z własnego pieca.',
    section: 'restaurant',
    cuisines: ['burger', 'american'],
    at: ['Karmelicka', '22', 50.0655, 19.9303],
    backdrops: ['honey', 'night', 'tomato'],
    logo: 'hamburger',
    table: ['hamburger tomato onion', 'french-fries hot-pepper', 'hot-dog cucumber'],
    // The near zone names no price, so the store's own holds there.
    delivery: { zones: [{ distance: 2 }, { distance: 5, price: 10 }] },
  });
  const allergen = ['gluten', 'sesame', 'mustard'];
  store.special('daily_promo', [
    ['promotion', 'Trzeci burger za pół ceny', 0, 'hamburger party-popper hamburger', 'Rabat naliczy się w koszyku.', {
      tag: 'promotion',
      promotionTag: 'multi_item_discount',
      rule: {
        category_object_id: store.idOf('burgers'),
        delivery_type: 'all',
        minimum_item_count: 3,
        discount_type: 'percent',
        discount_value: 0.5,
      },
    }],
  ]);
  store.category('burgers', 'Burgery', [
    ['classic', 'Klasyk', 29, 'hamburger tomato cucumber', 'Wołowina, pomidor, ogórek, sos musztardowy.', { allergen }],
    ['bacon', 'Bekonowy', 34, 'hamburger bacon cheese-wedge', 'Chrupiący bekon i podwójny cheddar.', {
      allergen,
      promotionTag: 'bestsellers',
    }],
    ['dragon', 'Ogień Smoka', 36, 'hamburger hot-pepper fire', 'Habanero, jalapeño i sos chipotle.', { allergen, spiceLevel: 3 }],
    ['vegan', 'Zielony', 30, 'hamburger avocado leafy-green', 'Kotlet z ciecierzycy, awokado.', { diets: ['vegan', 'soyafree'] }],
  ]);
  const sauces = store.optionGroup('sauces', 'Wybierz dwa sosy', [2, 2], [
    ['ketchup', 'Ketchup', 0],
    ['mayonnaise', 'Majonez', 0],
    ['barbecue', 'BBQ', 1],
  ]);
  store.category('sides', 'Na dokładkę', [
    ['fries', 'Frytki belgijskie', 12, 'french-fries potato', 'Smażone dwa razy.', { options: [sauces] }],
    ['shake', 'Shake truskawkowy', 14, 'cup-with-straw strawberry', 'Na lodach śmietankowych.', { allergen: ['diary'] }],
  ]);
}

function sushi(records) {
  const store = new StoreBuilder(records, {
    id: 'sushi',
    name: 'Sushi Żuraw',
    about: 'Zwijamy dopiero po zamówieniu.',
    section: 'restaurant',
    cuisines: ['sushi', 'asian', 'seafood'],
    at: ['Józefa', '9', 50.0504, 19.9441],
    backdrops: ['lagoon', 'night', 'berry'],
    logo: 'sushi',
    table: ['sushi avocado cucumber', 'bento-box lemon', 'fried-shrimp fish-cake-with-swirl'],
    delivery: { price: 10, minimum_order: 40 },
    payments: ['online', 'card'],
  });
  store.special('daily_promo', [
    ['free-delivery', 'Darmowa dostawa', 0, 'motor-scooter sushi sparkles', 'Dziś dowozimy za 0 zł.', {
      tag: 'free_delivery',
      promotionTag: 'free_delivery',
    }],
  ]);
  store.category('sets', 'Zestawy', [
    ['salmon', 'Zestaw z łososiem', 49, 'sushi avocado lemon', '16 kawałków: nigiri, futomaki, hosomaki.', {
      allergen: ['fish', 'soya', 'sesame'],
      promotionTag: 'bestsellers',
    }],
    ['bento', 'Bento', 42, 'bento-box cucumber carrot', 'Ryż, kurczak teriyaki, pikle.', { allergen: ['soya'] }],
  ]);
  store.category('starters', 'Przystawki', [
    ['tempura', 'Krewetki w tempurze', 32, 'fried-shrimp lemon hot-pepper', 'Sześć sztuk.', { allergen: ['shellfish', 'gluten'] }],
    ['onigiri', 'Onigiri', 13, 'rice-ball cucumber', 'Ze śliwką umeboshi.', { diets: ['vegan', 'glutenfree'] }],
  ]);
}

function dumplings(records) {
  const store = new StoreBuilder(records, {
    id: 'dumplings',
    name: 'Pierogarnia u Babci Heli',
    about: 'Lepimy ręcznie od świtu, według zeszytu babci.',
    section: 'restaurant',
    cuisines: ['dumplings', 'polish', 'homemade', 'soup'],
    at: ['Krowoderska', '31', 50.0688, 19.9338],
    backdrops: ['basil', 'cocoa', 'sky'],
    logo: 'dumpling',
    table: ['dumpling onion herb', 'pot-of-food carrot', 'pancakes blueberries'],
    times: ['asap', 'today', 'schedule'],
    delivery: { price: 5, minimum_order: 20 },
  });
  store.schedule('week', { name: 'W tym tygodniu', description: 'Wybierz dzień i godzinę.', tag: 'days', completionOffset: 1 });
  store.special('dish_of_the_day', [
    ['stew', 'Gulasz z kaszą', 27, 'shallow-pan-of-food bell-pepper onion', 'Z ogórkiem kiszonym.', { promotionTag: 'dish_of_the_day' }],
  ]);
  store.special('daily_promo', [
    ['pancakes', 'Racuchy z jabłkami', 15, 'pancakes red-apple honey-pot', 'Pięć sztuk z cukrem pudrem.', {
      originalPrice: 21,
      promotionTag: 'daily_promo',
    }],
  ]);
  const allergen = ['gluten', 'eggs'];
  store.category('dumplings', 'Pierogi', [
    ['ruskie', 'Pierogi ruskie', 24, 'dumpling potato onion', 'Dziesięć sztuk z cebulką.', { allergen, weight: '380' }],
    ['cabbage', 'Pierogi z kapustą i grzybami', 26, 'dumpling brown-mushroom leafy-green', 'Z borowikami.', { allergen }],
    ['berries', 'Pierogi z jagodami', 27, 'dumpling blueberries', 'Ostatnie porcje w tym sezonie.', { allergen, stock: 3 }],
    ['duck', 'Pierogi z kaczką', 34, 'dumpling poultry-leg', 'Wyprzedane.', { stock: 0 }],
  ]);
  store.category('soups', 'Zupy', [
    ['broth', 'Rosół', 14, 'steaming-bowl carrot herb', 'Z domowym makaronem.', { allergen: ['celery', 'gluten'] }],
    ['lunch', 'Zupa obiadowa', 11, 'pot-of-food potato carrot', 'Podajemy od 12 do 16.', {
      availabilityTimes: store.servedBetween('lunchtime', 12, 16),
    }],
  ]);
}

function ramen(records) {
  const store = new StoreBuilder(records, {
    id: 'ramen',
    name: 'Ramen Nocny Lis',
    about: 'Mamy remont. Wracamy wkrótce!',
    section: 'restaurant',
    cuisines: ['asian', 'soup'],
    at: ['Starowiślna', '41', 50.0551, 19.9474],
    backdrops: ['night', 'tomato'],
    logo: 'steaming-bowl',
    table: ['steaming-bowl egg hot-pepper', 'dumpling garlic', 'curry-rice brown-mushroom'],
    isOpen: false,
  });
  store.category('bowls', 'Ramen', [
    ['shoyu', 'Shoyu ramen', 38, 'steaming-bowl egg leafy-green', 'Bulion drobiowy, boczek, jajko.'],
    ['curry', 'Katsu curry', 36, 'curry-rice carrot onion', 'Kotlet w panko z ryżem.', { spiceLevel: 1 }],
  ]);
}

export function addRestaurants(records) {
  for (const add of [pizzeria, burgers, sushi, dumplings, ramen]) add(records);
}
