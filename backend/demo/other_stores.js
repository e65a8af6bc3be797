// The stores of the smaller sections.

import { openDaily, sizes, StoreBuilder } from './store_builder.js';

function bistro(records) {
  const store = new StoreBuilder(records, {
    id: 'bistro',
    name: 'Bistro Pod Kasztanem',
    about: 'Śniadania przez cały dzień, do stolika albo do pokoju.',
    section: 'breakfast',
    storeType: 'cafe',
    cuisines: ['breakfast', 'cafee', 'pancakes'],
    at: ['Sławkowska', '24', 50.0649, 19.9387],
    backdrops: ['sky', 'honey', 'berry'],
    logo: 'hot-beverage',
    table: ['pancakes strawberry blueberries', 'cooking bacon', 'hot-beverage chestnut'],
    kinds: ['collect', 'sitin', 'room'],
    times: ['asap'],
  });
  store.category('breakfasts', 'Śniadania', [
    ['eggs', 'Jajka sadzone z bekonem', 23, 'cooking bacon tomato', 'Z pieczywem na zakwasie.', { allergen: ['eggs', 'gluten'] }],
    ['pancakes', 'Pancakes z owocami', 25, 'pancakes strawberry banana', 'Z syropem klonowym.', { promotionTag: 'bestsellers' }],
    ['bagel', 'Bajgiel z awokado', 22, 'bagel avocado tomato', 'Serek, awokado, kiełki.', { diets: ['vegetarian'] }],
  ]);
  store.category('early', 'Dla rannych ptaszków', [
    ['porridge', 'Owsianka', 12, 'bowl-with-spoon blueberries honey-pot', 'Z miodem i borówkami.'],
  ], {
    description: 'Od 6 do 11.',
    rule: { time_restriction_is_active: true, start_time: { hour: 6 }, end_time: { hour: 10 }, date_restriction_is_active: false },
  });
  store.category('drinks', 'Kawa i herbata', [
    ['cappuccino', 'Cappuccino', 12, 'hot-beverage cookie', 'Z krakowskiej palarni.', {
      modifiers: sizes(['small', 'małe', 12], ['large', 'duże', 15]),
    }],
    ['tea', 'Herbata zimowa', 13, 'teapot tangerine lemon', 'Pomarańcza, goździki, miód.'],
  ]);
}

function bakery(records) {
  const store = new StoreBuilder(records, {
    id: 'bakery',
    name: 'Piekarnia Złoty Kłos',
    about: 'Mąka, woda, sól i czas.',
    section: 'breakfast',
    storeType: 'bakery',
    cuisines: ['bakery', 'buns', 'sweet'],
    at: ['Długa', '30', 50.0695, 19.937],
    backdrops: ['cocoa', 'lagoon', 'basil'],
    logo: 'croissant',
    table: ['croissant sheaf-of-rice butter', 'bread sheaf-of-rice', 'pretzel honey-pot'],
    kinds: ['collect'],
    features: { zero_waste: true },
  });
  store.special('zero_waste', [
    ['parcel', 'Paczka niespodzianka', 12, 'basket croissant baguette-bread pretzel', 'Dzisiejsze wypieki, których szkoda.', {
      originalPrice: 30,
      promotionTag: 'zero_waste',
      stock: 1000,
    }],
  ]);
  const allergen = ['gluten'];
  store.category('breads', 'Pieczywo', [
    ['bread', 'Chleb na zakwasie', 13, 'bread sheaf-of-rice butter', 'Pszenno-żytni.', { allergen, weight: '750' }],
    ['baguette', 'Bagietka', 6.5, 'baguette-bread sheaf-of-rice', 'Chrupiąca, prosto z pieca.', { allergen }],
    ['pretzel', 'Precel z solą', 4, 'pretzel sheaf-of-rice', 'Do tramwaju.', { allergen }],
    ['croissant', 'Dwa rogale w cenie jednego', 8, 'croissant butter strawberry', 'Na maśle.', { allergen, promotionTag: 'two_for_one' }],
  ]);
}

function cakes(records) {
  const store = new StoreBuilder(records, {
    id: 'cakes',
    name: 'Cukiernia Malinowa',
    about: 'Torty i ciasta pieczone na zamówienie.',
    section: 'cake',
    storeType: 'bakery',
    cuisines: ['cake', 'cakes', 'cookies'],
    at: ['Kalwaryjska', '14', 50.0431, 19.9467],
    backdrops: ['berry', 'plum', 'lagoon'],
    logo: 'cupcake',
    table: ['birthday-cake strawberry cherries', 'shortcake blueberries', 'cupcake cookie'],
    times: ['schedule'],
    delivery: { price: 15, minimum_order: 50, distance: 25 },
  });
  store.schedule('soonest', {
    name: 'Najbliższy wypiek',
    description: 'Pieczemy z dwudniowym wyprzedzeniem.',
    tag: 'date',
    completionOffset: 2,
    deliveryNote: 'Dostawa między 10 a 14',
    collectNote: 'Odbiór od 9',
  });
  store.schedule('later', { name: 'Inny termin', description: 'Wybierz dzień i godzinę.', tag: 'days', completionOffset: 3 });
  store.category('cakes', 'Torty i ciasta', [
    ['birthday', 'Tort urodzinowy', 120, 'birthday-cake strawberry party-popper', 'Śmietanka i owoce.', {
      modifiers: sizes(['small', '8 porcji', 120], ['large', '16 porcji', 210]),
      allergen: ['gluten', 'eggs', 'diary'],
    }],
    ['pie', 'Szarlotka', 58, 'pie red-apple green-apple', 'Cała blacha, z szarą renetą.', { promotionTag: 'bestsellers' }],
    ['cupcakes', 'Babeczki', 42, 'cupcake cherries chocolate-bar', 'Sześć sztuk z kremem.', { allergen: ['nuts', 'gluten'] }],
  ]);
}

function catering(records) {
  const store = new StoreBuilder(records, {
    id: 'catering',
    name: 'Zielone Pudełko',
    about: 'Posiłki na cały dzień, rano pod drzwiami.',
    section: 'catering',
    // The feeds leave out stores of the type "catering".
    storeType: 'event_catering',
    cuisines: ['catering', 'vege', 'bowl'],
    preference: ['vegetarian', 'vegan'],
    at: ['Mogilska', '65', 50.0681, 19.9748],
    backdrops: ['basil', 'lagoon', 'honey'],
    logo: 'avocado',
    table: ['green-salad avocado broccoli', 'bento-box carrot', 'falafel lemon'],
    times: ['schedule'],
    delivery: { price: 4, minimum_order: undefined, distance: 30 },
  });
  store.schedule('days', {
    name: 'Wybrane dni',
    description: 'Do pięciu dni w jednym zamówieniu.',
    tag: 'dates',
    completionOffset: 1,
    repeatInformation: { minimum: 1, maximum: 5 },
    deliveryNote: 'dostawa do 7:00',
    collectNote: 'odbiór od 6:00',
  });
  const markings = { cutlery_required: true, heating_required: true };
  store.category('boxes', 'Zestawy dzienne', [
    ['classic', 'Pudełko klasyczne', 55, 'bento-box broccoli carrot', 'Pięć posiłków, 1800 kcal.', { markings }],
    ['vegan', 'Pudełko roślinne', 59, 'green-salad avocado beans', 'Pięć posiłków bez mięsa i nabiału.', { markings, diets: ['vegan'] }],
  ]);
}

function foodTruck(records) {
  const store = new StoreBuilder(records, {
    id: 'tacos',
    name: 'Taco na Kółkach',
    about: 'Żółta ciężarówka, którą czuć z daleka.',
    section: 'foodtruck',
    cuisines: ['mexican'],
    at: ['Dajwór', '21', 50.0507, 19.9495],
    backdrops: ['plum', 'lagoon', 'tomato'],
    logo: 'taco',
    table: ['taco hot-pepper lime', 'burrito avocado', 'stuffed-flatbread ear-of-corn'],
    payments: ['cash'],
    highTraffic: true,
    hasCourier: false,
  });
  store.category('tacos', 'Z okienka', [
    ['tacos', 'Tacos al pastor', 27, 'taco pineapple lime', 'Trzy sztuki z kolendrą.', { spiceLevel: 1 }],
    ['burrito', 'Burrito', 31, 'burrito beans avocado', 'Wołowina, ryż, czarna fasola.', { spiceLevel: 2 }],
  ]);
}

function iceCream(records) {
  const store = new StoreBuilder(records, {
    id: 'icecream',
    name: 'Lodziarnia Chmurka',
    about: 'Lody kręcone codziennie rano.',
    section: 'special',
    storeType: 'cafe',
    cuisines: ['icecream', 'sweet'],
    at: ['Grodzka', '40', 50.0576, 19.9383],
    backdrops: ['sky', 'berry'],
    logo: 'soft-ice-cream',
    table: ['ice-cream strawberry mango', 'soft-ice-cream cherries', 'waffle kiwi-fruit'],
    openingHours: openDaily(10, 20),
  });
  store.category('desserts', 'Lody i gofry', [
    ['sundae', 'Puchar owocowy', 22, 'ice-cream strawberry kiwi-fruit', 'Trzy gałki i bita śmietana.'],
    ['waffle', 'Gofr z owocami', 17, 'waffle blueberries strawberry', 'Ciepły i chrupiący.'],
  ]);
}

function fairCafe(records) {
  const store = new StoreBuilder(records, {
    id: 'fair',
    name: 'Bufet Targowy',
    about: 'Zamów ze stoiska i odbierz bez kolejki.',
    section: 'vek',
    storeType: 'cafe',
    cuisines: ['sandwich', 'lunch'],
    at: ['Centralna', '41', 50.0626, 20.0065],
    backdrops: ['lagoon', 'honey'],
    logo: 'sandwich',
    table: ['sandwich tomato cheese-wedge', 'doughnut strawberry', 'bubble-tea red-apple'],
    kinds: ['collect'],
  });
  store.category('snacks', 'Na szybko', [
    ['sandwich', 'Kanapka klubowa', 19, 'sandwich tomato bacon', 'Kurczak, bekon, sałata.'],
    ['doughnut', 'Donut', 7, 'doughnut chocolate-bar', 'W czekoladzie.'],
  ]);
}

export function addOtherStores(records) {
  for (const add of [bistro, bakery, cakes, catering, foodTruck, iceCream, fairCafe]) add(records);
}
