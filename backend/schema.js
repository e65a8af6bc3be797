// Every class with its fields and with what a customer may do to it. Anything else takes the master key.

const everyone = { '*': true };
const signedIn = { requiresAuthentication: true };

const readByAll = { find: everyone, get: everyone };
// Which records a signed-in customer reaches is up to each record's access list.
const readOwn = { find: signedIn, get: signedIn };
const keepOwn = { ...readOwn, create: signedIn, update: signedIn };

/** `names` holds the blank-separated field names of each type, `pointers` the class of each pointer field. */
function define(className, permissions, names = {}, pointers = {}) {
  const fields = {};
  for (const [type, list] of Object.entries(names)) {
    for (const name of list.split(/\s+/)) fields[name] = { type };
  }
  for (const [name, targetClass] of Object.entries(pointers)) fields[name] = { type: 'Pointer', targetClass };
  const nobody = { find: {}, get: {}, count: {}, create: {}, update: {}, delete: {}, addField: {} };
  return { className, fields, classLevelPermissions: { ...nobody, ...permissions } };
}

const catalogue = [
  define('Store', readByAll, {
    String: 'name storeType userObjectId platform availabilityTag searchTag currency',
    Number: 'deliveryWaitingTime collectWaitingTime',
    Boolean: 'isActive isOpen isVerified highTraffic hasCourier',
    Array: 'category preference',
    Object: 'openingHours deliveryType completionType paymentMethod deliveryInformation addressInformation misc features',
    GeoPoint: 'location',
    File: 'logoUrlAdmin logoSmallUrlAdmin imageUrlAdmin imageSmallUrlAdmin',
  }),
  define('Category', readByAll, {
    String: 'name description storeObjectId',
    Number: 'sortIndex',
    Boolean: 'isActive',
    Object: 'rule',
  }),
  define('Product', readByAll, {
    String: 'name description storeObjectId categoryObjectId tag promotionTag label weight',
    Number: 'price originalPrice status stock limitOfPurchase spiceLevel startDate expirationDate sortIndex priority',
    Boolean: 'isActive isRecommended',
    Array: 'options modifiers allergen diets',
    Object: 'rule markings misc',
    File: 'imageUrlAdmin imageSmallUrlAdmin logoUrlAdmin',
  }, { availabilityTimes: 'AvailabilityTimes' }),
  define('AvailabilityTimes', readByAll, { Object: 'sunday monday tuesday wednesday thursday friday saturday' }),
  define('OrderSchedule', readByAll, {
    String: 'name description storeObjectId deliveryNote collectNote tag',
    Number: 'expirationDate completionTime completionOffset',
    Boolean: 'isActive',
    Object: 'repeatInformation',
  }),
  define('Promote', readByAll, {
    String: 'name description target storeObjectId categoryObjectId goTo url availabiltyTag',
    Number: 'startDate expirationDate availabilityStartHour availabilityEndHour distance sortIndex',
    Boolean: 'isActive',
    Object: 'misc',
    GeoPoint: 'location',
    File: 'imageSmallUrlAdmin',
  }),
  define('List', readByAll, {
    String: 'name targetType tag icon availabilityTag',
    Number: 'startDate expirationDate availabilityStartHour availabilityEndHour sortIndex',
    Boolean: 'isActive',
    Object: 'style misc',
  }),
  define('News', readByAll, { String: 'title description url', File: 'image' }),
  define('CustomData', readByAll, { Array: 'data_array' }),
  define('Reward', readByAll, {
    String: 'name description howToUse tag state target',
    Number: 'price stock startDate expirationDate',
    Boolean: 'isActive',
    Object: 'source',
    File: 'imagePhotoSmall imagePhotoLarge',
  }),
];

const customers = [
  define('_User', readOwn, {
    String: 'whatType displayName registrationSource',
    Number: 'mobileNumber',
    Boolean: 'isActive isVerified temporaryUsername regulationAccepted',
    Array: 'favoriteStore agreements',
    Object: 'preferences address',
  }),
  define('Device', keepOwn, {
    String: 'deviceId deviceName oneSignalPushId pushToken userObjectId',
    Number: 'orderCollected orderNotCollected',
    Boolean: 'isActive marketingAgreement',
    Array: 'pushTags',
    GeoPoint: 'location',
  }),
  define('UserActivity', keepOwn, {
    String: 'userObjectId pushToken',
    Number: 'appOpenTime appOpenTotalCount pushSentTime',
    Boolean: 'addedToBasket enteredCheckout purchaseCompleted canSendMessage',
  }),
  define('Order', { ...readOwn, update: signedIn }, {
    String: `orderId customerObjectId storeObjectId storeUserObjectId deliveryType paymentMethod platform
             promoCodeRedeemedObjectId deliveryProviderObjectId orderRequestId`,
    Number: 'status paymentStatus orderValue deliveryPrice orderTime completionTime',
    Boolean: 'gdprCleared',
    Array: 'products repeatInformation messageFromCustomer messageFromStore',
    Object: 'storeInfo customerInfo deliveryInformation stockTaken',
  }, { store: 'Store', promoCode: 'PromoCode', schedule: 'OrderSchedule' }),
  define('Message', readOwn, { String: 'message', Boolean: 'seenByTheCustomer' }),
  define('LoyaltyCardUser', readOwn, { String: 'target userObjectId', Number: 'points ordersTotalValueForPeriod' }),
  define('RewardRedeemed', readOwn, {
    String: 'userObjectId state code url redemptionId',
    Number: 'expirationDate',
    File: 'image',
  }, { reward: 'Reward' }),
  define('PromoCode', readOwn, {
    String: 'name tag code description targetType target deliveryType discountTarget discountType',
    Number: 'value minimumOrderValue expirationDate stock usesPerCustomer',
  }),
  define('PromoCodeRedeemed', readOwn, {
    String: 'userObjectId deviceDigest',
    Number: 'stock expirationDate',
  }, { parent: 'PromoCode' }),
  // A crash may come before the login.
  define('CrashLog', { create: everyone }, { String: 'app_version error custom_data appName', Array: 'log' }),
];

export const schemas = [...catalogue, ...customers, define('_Role', {})];

const fieldsByClass = new Map(schemas.map(({ className, fields }) => [className, fields]));

/** The fields of `className` by name, each with its `type` (and `targetClass` for a pointer). */
export const fieldTypes = (className) => fieldsByClass.get(className) ?? {};
