// Records and requests as the app and the store's side make them, for the tests and the benchmark. It reads no
// instance, so that a test that starts a server of its own can use it as well.

import { randomUUID } from 'node:crypto';

/** A code for 10 % off any order, unless `fields` say otherwise, with `code` the text to type. */
export const percentCode = (code, fields = {}) => ({
  ACL: {},
  code,
  targetType: 'all',
  deliveryType: 'all',
  discountTarget: 'order',
  discountType: 'percent',
  value: 0.1,
  minimumOrderValue: 0,
  stock: 10,
  ...fields,
});

/** The customer's data that an order carries, without the point that it is delivered to. */
export const customerAddress = Object.freeze({ street: 'Długa', phone_number: 48600100200 });

/** What "order" gets from the app's checkout: a cash order delivered to Długa, unless `changes` say otherwise. */
export const orderRequest = (changes = {}) => ({
  storeInfo: { name: '' },
  orderId: '1234',
  deliveryType: 'delivery',
  paymentMethod: 'cash',
  customerInfo: customerAddress,
  completionTime: 0,
  promo_code_object_id: '',
  schedule_object_id: '',
  repeat_information: [],
  deliveryInformation: { distance: 0, drop_time: 0 },
  messageFromCustomer: [],
  messageFromStore: [],
  platform: 'mobile_app_android',
  ...changes,
});

/** One basket row of `quantity` units of the product. */
export const row = (objectId, quantity = 1, more = {}) => ({
  objectId,
  quantity,
  description: '',
  uid: randomUUID(),
  ...more,
});
