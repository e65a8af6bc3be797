// What every deployment needs before its first store: the configuration and the records found by id.

import { cities } from './addresses.js';
import { cityListId, defaultRegulationsId, todayScheduleId } from './ids.js';
import { farFuture } from './records.js';

const regulations = [
  'Sprzedawcą jest _business_information_, prowadząca lokal _store_information_.',
  'Zamówienia dowozimy na odległość do _distance_ km od lokalu.',
  'Zamówienie można anulować, dopóki lokal nie zacznie go przygotowywać.',
  'Reklamacje przyjmujemy pod adresem _email_ i rozpatrujemy w ciągu 14 dni.',
];

export function remoteConfig(origin) {
  return {
    maintenance: false,
    maintenance_info: 'Porządkujemy kuchnię. Wróć za kilka minut.',
    app_version_user: { ios: '1.0.0', android: '1.0.0', force: false, description: 'Nowa wersja aplikacji już czeka.' },
    features: { zero_waste: true, sections: true, thank_you_page: true },
    sections: {
      special: true,
      special_label: 'Na deser',
      vek: true,
      vek_label: 'Targi',
      breakfast: true,
      cake: true,
      catering: true,
      delicatese: true,
      foodtruck: true,
    },
    privacy_policy_url: `${origin}/privacy`,
    terms_and_conditions_url: `${origin}/terms`,
  };
}

export function addBasics(records) {
  const addRegulations = (objectId, texts) =>
    records.add('CustomData', { objectId, data_array: texts.map((text) => ({ text })) });
  addRegulations(defaultRegulationsId, regulations);
  addRegulations('pizzeria-regulations', [...regulations, 'Zimną pizzę wymieniamy na nową, bez pytań.']);
  records.add('CustomData', { objectId: cityListId, data_array: cities });
  records.add('OrderSchedule', {
    objectId: todayScheduleId,
    name: 'Na dziś',
    tag: 'today',
    isActive: true,
    expirationDate: farFuture,
    completionTime: 0,
  });
}
