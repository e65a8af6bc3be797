/*
 * Builds a Store from nested JSON: the top-level decoder reads the members with JsonReader::read,
 * which hands nested groups to the static overloads before it, and those may go deeper, as from
 * the misc group to its waiting times. The decoders accept a record with fields missing and leave
 * those members alone, with two exceptions: a delivery zone must have a distance, and a free
 * delivery threshold without a value is switched off.
 */
#include "app/data/records/decoders.h"
#include "app/data/records/store.h"

namespace fuvo {

static bool decode(JsonReader json, OpeningDay& day)
{
    json.read("is_open", day.is_open);
    json.read("open", day.open);
    json.read("close", day.close);
    return json.isRecord();
}

// The days sit beside "is_active" in the same JSON object, so the same reader serves both steps.
static bool decode(JsonReader json, OpeningHours& hours)
{
    json.read("is_active", hours.is_active);
    // The cast selects the overload for the base class. Passing hours itself would match this
    // function again and recurse without end. The answer is ignored, because the result depends
    // only on whether the JSON is a record.
    decode(json, static_cast<Week<OpeningDay>&>(hours));
    return json.isRecord();
}

/// A zone without a distance reaches no one, as on the backend.
static bool decode(JsonReader json, DeliveryZone& zone)
{
    // Checked before anything is written, so a refused zone is left untouched. The vector overload
    // of decode drops entries that answer false, which keeps such a zone out of a list. JSON that
    // is not a record fails here too, since its fields read as absent.
    if (!json["distance"].number())
        return false;
    json.read("distance", zone.distance);
    json.read("price", zone.price);
    json.read("minimum_order", zone.minimum_order);
    return json.isRecord();
}

static bool decode(JsonReader json, FreeDeliveryThreshold& threshold)
{
    json.read("is_active", threshold.is_active);
    json.read("value", threshold.value);
    // Must follow the read of is_active, which it narrows. With {"is_active": true} and no number
    // in "value" the threshold ends up inactive, instead of applying whatever value the member
    // held before. The test is for presence, so a value of 0 keeps it active.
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

// For a bool member only JSON true and false count; 1 or "true" leaves it as it was.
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

// Where a member is a std::string, a JSON number is taken as its text, so a building number sent
// as 12 becomes "12".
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

// The offsets are stored whatever the flags say, so an offset alone does not tell that it applies.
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

// A pointer that the backend did not expand changes nothing here: its fields read as absent, even
// "objectId", and the result is false.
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
    // A record without "objectId" is still accepted, so a true result does not promise that the
    // store has an id.
    return json.isRecord();
}

bool decode(JsonReader json, RegulationEntry& entry)
{
    json.read("text", entry.text);
    return json.isRecord();
}

} // namespace fuvo
