#include "app/data/records/decoders.h"

#include "app/data/records/address.h"
#include "app/data/records/feed.h"
#include "app/data/records/loyalty.h"
#include "app/data/records/order.h"
#include "app/data/records/product.h"
#include "app/data/records/promo_code.h"
#include "app/data/records/remote_config.h"
#include "app/data/records/schedule.h"
#include "app/data/records/store.h"
#include "app/data/records/user.h"

namespace fuvo {

/// A point without both coordinates is absent.
bool decode(JsonReader json, GeoPoint& point)
{
    const auto latitude = json["latitude"].number();
    const auto longitude = json["longitude"].number();
    if (!latitude || !longitude)
        return false;
    point = {*latitude, *longitude};
    return true;
}

static bool decode(JsonReader json, File& file)
{
    json.read("name", file.name);
    json.read("url", file.url);
    return json.isRecord();
}

static bool decode(JsonReader json, TimeOfDay& time)
{
    json.read("hour", time.hour);
    json.read("min", time.min);
    return json.isRecord();
}

template <class Entry>
static bool decode(JsonReader json, Week<Entry>& week)
{
    constexpr std::array weekdays{"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    for (std::size_t day = 0; day < weekdays.size(); ++day)
        json.read(weekdays[day], week.days[day]);
    return json.isRecord();
}

bool decode(JsonReader json, CloudStatusResult& result)
{
    json.read("status", result.status);
    json.read("message", result.message);
    return json.isRecord();
}

static bool decode(JsonReader json, OpeningDay& day)
{
    json.read("is_open", day.is_open);
    json.read("open", day.open);
    json.read("close", day.close);
    return json.isRecord();
}

static bool decode(JsonReader json, OpeningHours& hours)
{
    json.read("is_active", hours.is_active);
    decode(json, static_cast<Week<OpeningDay>&>(hours));
    return json.isRecord();
}

/// A zone without a price is absent: it must not read as free delivery.
static bool decode(JsonReader json, DeliveryZone& zone)
{
    if (!json["price"].number())
        return false;
    json.read("distance", zone.distance);
    json.read("price", zone.price);
    json.read("minimum_order", zone.minimum_order);
    return true;
}

static bool decode(JsonReader json, FreeDeliveryThreshold& threshold)
{
    json.read("is_active", threshold.is_active);
    json.read("value", threshold.value);
    threshold.is_active = threshold.is_active && json["value"].number();
    return json.isRecord();
}

static bool decode(JsonReader json, StoreDeliveryInformation& delivery)
{
    json.read("price", delivery.price);
    json.read("minimum_order", delivery.minimum_order);
    json.read("distance", delivery.distance);
    json.read("location", delivery.location);
    json.read("zones", delivery.zones);
    json.read("description", delivery.description);
    json.read("free_from_order_value", delivery.free_from_order_value);
    return json.isRecord();
}

static bool decode(JsonReader json, StoreDeliveryTypes& types)
{
    json.read("delivery", types.delivery);
    json.read("collect", types.collect);
    json.read("sitin", types.sitin);
    json.read("room", types.room);
    return json.isRecord();
}

static bool decode(JsonReader json, StoreCompletionTypes& types)
{
    json.read("asap", types.asap);
    json.read("today", types.today);
    json.read("schedule", types.schedule);
    return json.isRecord();
}

static bool decode(JsonReader json, StorePaymentMethods& methods)
{
    json.read("online", methods.online);
    json.read("card", methods.card);
    json.read("cash", methods.cash);
    return json.isRecord();
}

static bool decode(JsonReader json, StoreAddressInformation& address)
{
    json.read("street", address.street);
    json.read("building_number", address.building_number);
    json.read("flat_number", address.flat_number);
    json.read("city", address.city);
    json.read("phone_number", address.phone_number);
    json.read("email", address.email);
    json.read("business_information", address.business_information);
    return json.isRecord();
}

static bool decode(JsonReader json, WaitingTimeSettings& settings)
{
    json.read("delivery_is_active", settings.delivery_is_active);
    json.read("delivery_offset", settings.delivery_offset);
    json.read("collect_is_active", settings.collect_is_active);
    json.read("collect_offset", settings.collect_offset);
    return json.isRecord();
}

static bool decode(JsonReader json, StoreMisc& misc)
{
    json.read("regulation_object_id", misc.regulation_object_id);
    json.read("stock_source", misc.stock_source);
    json.read("waiting_time", misc.waiting_time);
    json.read("description", misc.description);
    json.read("facebook_url", misc.facebook_url);
    json.read("web_url", misc.web_url);
    json.read("override_store_page", misc.override_store_page);
    return json.isRecord();
}

static bool decode(JsonReader json, StoreFeatures& features)
{
    json.read("zero_waste", features.zero_waste);
    return json.isRecord();
}

bool decode(JsonReader json, Store& store)
{
    json.read("objectId", store.objectId);
    json.read("name", store.name);
    json.read("storeType", store.storeType);
    json.read("category", store.category);
    json.read("location", store.location);
    json.read("userObjectId", store.userObjectId);
    json.read("isActive", store.isActive);
    json.read("availabilityTag", store.availabilityTag);
    json.read("preference", store.preference);
    json.read("searchTag", store.searchTag);
    json.read("isOpen", store.isOpen);
    json.read("isVerified", store.isVerified);
    json.read("openingHours", store.openingHours);
    json.read("deliveryType", store.deliveryType);
    json.read("completionType", store.completionType);
    json.read("paymentMethod", store.paymentMethod);
    json.read("deliveryInformation", store.deliveryInformation);
    json.read("addressInformation", store.addressInformation);
    json.read("misc", store.misc);
    json.read("features", store.features);
    json.read("currency", store.currency);
    json.read("deliveryWaitingTime", store.deliveryWaitingTime);
    json.read("collectWaitingTime", store.collectWaitingTime);
    json.read("highTraffic", store.highTraffic);
    json.read("logoUrlAdmin", store.logoUrlAdmin);
    json.read("logoSmallUrlAdmin", store.logoSmallUrlAdmin);
    json.read("imageUrlAdmin", store.imageUrlAdmin);
    json.read("imageSmallUrlAdmin", store.imageSmallUrlAdmin);
    json.read("label", store.label);
    return json.isRecord();
}

bool decode(JsonReader json, RegulationEntry& entry)
{
    json.read("text", entry.text);
    return json.isRecord();
}

static bool decode(JsonReader json, ProductModifier& modifier)
{
    json.read("name", modifier.name);
    json.read("price", modifier.price);
    json.read("tag", modifier.tag);
    json.read("is_active", modifier.is_active);
    return json.isRecord();
}

/// An order names a size by its position, so an entry that cannot be read keeps its place as an inactive size.
static std::vector<ProductModifier> decodeSizes(JsonReader json)
{
    std::vector<ProductModifier> sizes;
    for (const JsonReader entry : json.entries())
        sizes.push_back(entry.isRecord() ? entry.as<ProductModifier>() : ProductModifier{.is_active = false});
    return sizes;
}

static bool decode(JsonReader json, ProductRule& rule)
{
    json.read("minimum", rule.minimum);
    json.read("maximum", rule.maximum);
    json.read("category_object_id", rule.category_object_id);
    json.read("delivery_type", rule.delivery_type);
    json.read("minimum_item_count", rule.minimum_item_count);
    json.read("discount_type", rule.discount_type);
    json.read("discount_value", rule.discount_value);
    return json.isRecord();
}

static bool decode(JsonReader json, AvailabilityWindow& window)
{
    json.read("is_active", window.is_active);
    json.read("start", window.start);
    json.read("stop", window.stop);
    return json.isRecord();
}

static bool decode(JsonReader json, ProductMarkings& markings)
{
    json.read("cutlery_required", markings.cutlery_required);
    json.read("heating_required", markings.heating_required);
    return json.isRecord();
}

bool decode(JsonReader json, Product& product)
{
    json.read("objectId", product.objectId);
    json.read("name", product.name);
    json.read("description", product.description);
    json.read("price", product.price);
    json.read("originalPrice", product.originalPrice);
    json.read("status", product.status);
    json.read("stock", product.stock);
    json.read("storeObjectId", product.storeObjectId);
    json.read("categoryObjectId", product.categoryObjectId);
    json.read("tag", product.tag);
    json.read("promotionTag", product.promotionTag);
    json.read("isRecommended", product.isRecommended);
    json.read("options", product.options);
    product.modifiers = decodeSizes(json["modifiers"]);
    json.read("rule", product.rule);
    json.read("limitOfPurchase", product.limitOfPurchase);
    json.read("availabilityTimes", product.availabilityTimes);
    json.read("label", product.label);
    json.read("allergen", product.allergen);
    json.read("diets", product.diets);
    json.read("spiceLevel", product.spiceLevel);
    json.read("markings", product.markings);
    json.read("weight", product.weight);
    json["misc"].read("override_store_page", product.misc.override_store_page);
    json.read("imageUrlAdmin", product.imageUrlAdmin);
    json.read("imageSmallUrlAdmin", product.imageSmallUrlAdmin);
    json.read("logoUrlAdmin", product.logoUrlAdmin);
    return json.isRecord();
}

static bool decode(JsonReader json, CategoryRule& rule)
{
    json.read("time_restriction_is_active", rule.time_restriction_is_active);
    json.read("start_time", rule.start_time);
    json.read("end_time", rule.end_time);
    json.read("date_restriction_is_active", rule.date_restriction_is_active);
    json.read("start_date", rule.start_date);
    json.read("end_date", rule.end_date);
    return json.isRecord();
}

bool decode(JsonReader json, Category& category)
{
    json.read("objectId", category.objectId);
    json.read("name", category.name);
    json.read("description", category.description);
    json.read("storeObjectId", category.storeObjectId);
    json.read("rule", category.rule);
    return json.isRecord();
}

static bool decode(JsonReader json, PromoteMisc& misc)
{
    json.read("title", misc.title);
    json.read("overlay", misc.overlay);
    json.read("description", misc.description);
    json.read("override_store_page", misc.override_store_page);
    return json.isRecord();
}

bool decode(JsonReader json, Promote& banner)
{
    json.read("objectId", banner.objectId);
    json.read("name", banner.name);
    json.read("description", banner.description);
    json.read("target", banner.target);
    json.read("storeObjectId", banner.storeObjectId);
    json.read("categoryObjectId", banner.categoryObjectId);
    json.read("goTo", banner.goTo);
    json.read("url", banner.url);
    json.read("imageSmallUrlAdmin", banner.imageSmallUrlAdmin);
    json.read("misc", banner.misc);
    json.read("location", banner.location);
    json.read("distance", banner.distance);
    return json.isRecord();
}

static bool decode(JsonReader json, ListStyle& style)
{
    json.read("icon_color", style.icon_color);
    return json.isRecord();
}

static bool decode(JsonReader json, ListMisc& misc)
{
    json.read("tags", misc.tags);
    return json.isRecord();
}

bool decode(JsonReader json, List& list)
{
    json.read("objectId", list.objectId);
    json.read("targetType", list.targetType);
    json.read("tag", list.tag);
    json.read("name", list.name);
    json.read("icon", list.icon);
    json.read("style", list.style);
    json.read("misc", list.misc);
    json.read("sortIndex", list.sortIndex);
    return json.isRecord();
}

bool decode(JsonReader json, News& news)
{
    json.read("objectId", news.objectId);
    json.read("title", news.title);
    json.read("description", news.description);
    json.read("image", news.image);
    json.read("url", news.url);
    return json.isRecord();
}

bool decode(JsonReader json, DeliveryAddress& address)
{
    json.read("city", address.city);
    json.read("street", address.street);
    json.read("building_number", address.building_number);
    json.read("flat_number", address.flat_number);
    json.read("postcode", address.postcode);
    json.read("phone_number", address.phone_number);
    json.read("notes", address.notes);
    json.read("latitude", address.latitude);
    json.read("longitude", address.longitude);
    json.read("agreement_is_on", address.agreement_is_on);
    json.read("marketing_agreement_is_on", address.marketing_agreement_is_on);
    json.read("user_name", address.user_name);
    json.read("business_information", address.business_information);
    json.read("store_regulation_accepted", address.store_regulation_accepted);
    return json.isRecord();
}

/// A city without its position is absent: it must not become the customer's address.
bool decode(JsonReader json, CityEntry& entry)
{
    GeoPoint position;
    if (!decode(json, position))
        return false;
    entry = {json["name"].as<std::string>(), position.latitude, position.longitude};
    return true;
}

static bool decode(JsonReader json, PromoCodeDefinition& definition)
{
    json.read("objectId", definition.objectId);
    json.read("name", definition.name);
    json.read("tag", definition.tag);
    json.read("code", definition.code);
    json.read("description", definition.description);
    json.read("minimumOrderValue", definition.minimumOrderValue);
    json.read("expirationDate", definition.expirationDate);
    json.read("targetType", definition.targetType);
    json.read("target", definition.target);
    json.read("deliveryType", definition.deliveryType);
    json.read("discountTarget", definition.discountTarget);
    json.read("discountType", definition.discountType);
    json.read("value", definition.value);
    return json.isRecord();
}

bool decode(JsonReader json, PromoCodeRedeemed& code)
{
    json.read("objectId", code.objectId);
    json.read("stock", code.stock);
    json.read("expirationDate", code.expirationDate);
    json.read("parent", code.parent);
    return json.isRecord();
}

static bool decode(JsonReader json, RepeatLimits& limits)
{
    json.read("minimum", limits.minimum);
    json.read("maximum", limits.maximum);
    return json.isRecord();
}

bool decode(JsonReader json, OrderSchedule& schedule)
{
    json.read("objectId", schedule.objectId);
    json.read("name", schedule.name);
    json.read("description", schedule.description);
    json.read("storeObjectId", schedule.storeObjectId);
    json.read("completionTime", schedule.completionTime);
    json.read("completionOffset", schedule.completionOffset);
    json.read("deliveryNote", schedule.deliveryNote);
    json.read("collectNote", schedule.collectNote);
    json.read("repeatInformation", schedule.repeatInformation);
    json.read("tag", schedule.tag);
    return json.isRecord();
}

bool decode(JsonReader json, DeliveryDay& day)
{
    json.read("name", day.name);
    json.read("completion_time", day.completion_time);
    json.read("object_id", day.object_id);
    json.read("times", day.times);
    return json.isRecord();
}

static bool decode(JsonReader json, RepeatDay& day)
{
    json.read("completion_time", day.completion_time);
    return json.isRecord();
}

static bool decode(JsonReader json, OrderStatus& status)
{
    int code = static_cast<int>(status);
    const bool isPresent = decode(json, code);
    status = static_cast<OrderStatus>(code);
    return isPresent;
}

static bool decode(JsonReader json, OrderMessage& message)
{
    json.read("message", message.message);
    json.read("time", message.time);
    json.read("tag", message.tag);
    json.read("seen", message.seen);
    return json.isRecord();
}

bool decode(JsonReader json, OrderProduct& product)
{
    json.read("objectId", product.objectId);
    json.read("name", product.name);
    json.read("price", product.price);
    json.read("quantity", product.quantity);
    json.read("tag", product.tag);
    json.read("promotionTag", product.promotionTag);
    json.read("categoryObjectId", product.categoryObjectId);
    json.read("description", product.description);
    json.read("imageUrlAdmin", product.imageUrlAdmin);
    return json.isRecord();
}

static bool decode(JsonReader json, OrderDeliveryInformation& delivery)
{
    json.read("distance", delivery.distance);
    json.read("drop_time", delivery.drop_time);
    json.read("pickup_time", delivery.pickup_time);
    json.read("possible_pickup_time", delivery.possible_pickup_time);
    json.read("delivery_duration", delivery.delivery_duration);
    json.read("delivery_provider_name", delivery.delivery_provider_name);
    json.read("delivery_provider_phone_number", delivery.delivery_provider_phone_number);
    return json.isRecord();
}

bool decode(JsonReader json, Order& order)
{
    json.read("objectId", order.objectId);
    json.read("orderId", order.orderId);
    json.read("status", order.status);
    json.read("deliveryType", order.deliveryType);
    json.read("products", order.products);
    json.read("orderValue", order.orderValue);
    json.read("deliveryPrice", order.deliveryPrice);
    json.read("paymentStatus", order.paymentStatus);
    json.read("promoCode", order.promoCode);
    json.read("store", order.store);
    json.read("storeObjectId", order.storeObjectId);
    json.read("schedule", order.schedule);
    json.read("repeatInformation", order.repeatInformation);
    json.read("completionTime", order.completionTime);
    json.read("orderTime", order.orderTime);
    json.read("customerInfo", order.customerInfo);
    json.read("messageFromCustomer", order.messageFromCustomer);
    json.read("messageFromStore", order.messageFromStore);
    json.read("deliveryProviderObjectId", order.deliveryProviderObjectId);
    order.deliveryInformation.drop_time = order.completionTime;
    json.read("deliveryInformation", order.deliveryInformation);
    return json.isRecord();
}

bool decode(JsonReader json, PlacedOrder& order)
{
    json.read("objectId", order.objectId);
    json.read("orderId", order.orderId);
    json.read("status", order.status);
    return json.isRecord();
}

bool decode(JsonReader json, Message& message)
{
    json.read("objectId", message.objectId);
    json.read("seenByTheCustomer", message.seenByTheCustomer);
    return json.isRecord();
}

static bool decode(JsonReader json, RewardSource& source)
{
    json.read("name", source.name);
    json.read("url", source.url);
    return json.isRecord();
}

bool decode(JsonReader json, Reward& reward)
{
    json.read("objectId", reward.objectId);
    json.read("name", reward.name);
    json.read("description", reward.description);
    json.read("howToUse", reward.howToUse);
    json.read("tag", reward.tag);
    json.read("price", reward.price);
    json.read("stock", reward.stock);
    json.read("state", reward.state);
    json.read("target", reward.target);
    json.read("expirationDate", reward.expirationDate);
    json.read("imagePhotoSmall", reward.imagePhotoSmall);
    json.read("imagePhotoLarge", reward.imagePhotoLarge);
    json.read("source", reward.source);
    return json.isRecord();
}

bool decode(JsonReader json, RewardRedeemed& redeemed)
{
    json.read("objectId", redeemed.objectId);
    json.read("state", redeemed.state);
    json.read("code", redeemed.code);
    json.read("image", redeemed.image);
    json.read("url", redeemed.url);
    json.read("reward", redeemed.reward);
    return json.isRecord();
}

bool decode(JsonReader json, LoyaltyCardUser& card)
{
    json.read("objectId", card.objectId);
    json.read("target", card.target);
    json.read("points", card.points);
    json.read("ordersTotalValueForPeriod", card.ordersTotalValueForPeriod);
    return json.isRecord();
}

bool decode(JsonReader json, AgreementEntry& entry)
{
    json.read("name", entry.name);
    json.read("tag", entry.tag);
    json.read("isAccepted", entry.isAccepted);
    json.read("time", entry.time);
    return json.isRecord();
}

bool decode(JsonReader json, FavoriteStoreEntry& entry)
{
    json.read("objectId", entry.objectId);
    json.read("imageUrl", entry.imageUrl);
    if (entry.imageUrl.empty())
        json["logoUrlAdmin"].read("url", entry.imageUrl);
    json.read("name", entry.name);
    return json.isRecord();
}

bool decode(JsonReader json, User& user)
{
    json.read("objectId", user.objectId);
    json.read("whatType", user.whatType);
    json.read("isActive", user.isActive);
    json.read("isVerified", user.isVerified);
    json.read("email", user.email);
    json.read("temporaryUsername", user.temporaryUsername);
    json.read("displayName", user.displayName);
    json.read("mobileNumber", user.mobileNumber);
    json.read("address", user.address);
    json.read("favoriteStore", user.favoriteStore);
    json.read("agreements", user.agreements);
    json["preferences"].read("diet", user.diet);
    return json.isRecord();
}

bool decode(JsonReader json, Device& device)
{
    json.read("objectId", device.objectId);
    json.read("deviceId", device.deviceId);
    json.read("oneSignalPushId", device.oneSignalPushId);
    json.read("pushTags", device.pushTags);
    json.read("isActive", device.isActive);
    json.read("orderCollected", device.orderCollected);
    json.read("orderNotCollected", device.orderNotCollected);
    return json.isRecord();
}

static bool decode(JsonReader json, MinimumAppVersion& version)
{
    json.read("ios", version.ios);
    json.read("android", version.android);
    json.read("force", version.force);
    json.read("description", version.description);
    return json.isRecord();
}

static bool decode(JsonReader json, RemoteFeatures& features)
{
    json.read("zero_waste", features.zero_waste);
    json.read("sections", features.sections);
    json.read("thank_you_page", features.thank_you_page);
    return json.isRecord();
}

static bool decode(JsonReader json, SectionsConfig& config)
{
    json.read("special", config.special);
    json.read("vek", config.vek);
    json.read("breakfast", config.breakfast);
    json.read("cake", config.cake);
    json.read("catering", config.catering);
    json.read("delicatese", config.delicatese);
    json.read("foodtruck", config.foodtruck);
    json.read("special_label", config.special_label);
    json.read("vek_label", config.vek_label);
    return json.isRecord();
}

bool decode(JsonReader json, RemoteConfig& config)
{
    json.read("maintenance", config.maintenance);
    json.read("maintenance_info", config.maintenance_info);
    json.read("app_version_user", config.app_version_user);
    json.read("features", config.features);
    json.read("privacy_policy_url", config.privacy_policy_url);
    json.read("terms_and_conditions_url", config.terms_and_conditions_url);
    json.read("sections", config.sections);
    return json.isRecord();
}

} // namespace fuvo
