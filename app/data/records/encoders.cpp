/*
 * Writes records as JSON objects through to_json overloads, which nlohmann::json finds by
 * argument-dependent lookup, also for the elements of a vector. Each overload first assigns a
 * whole object, which discards what the target held, and only then adds the keys that depend on
 * the record. Points in time go out as Unix seconds and enums as wire names, the forms that the
 * JsonReader decoders take back.
 */
#include "app/data/records/encoders.h"

#include <nlohmann/json.hpp>

#include "app/data/records/order_form.h"
#include "app/data/records/user.h"
#include "app/data/records/wire_names.h"

namespace fuvo {
namespace {

// Leaves the key out when there is no value, instead of writing null. A present false or 0 is
// written.
template <class Value>
void writeIfPresent(nlohmann::json& json, const char* key, const std::optional<Value>& value)
{
    if (value)
        json[key] = *value;
}

} // namespace

void to_json(nlohmann::json& json, const AgreementEntry& entry)
{
    json = {
        {"name", entry.name},
        {"tag", entry.tag},
        {"isAccepted", entry.isAccepted},
        {"time", unixSeconds(entry.time)},
    };
}

void to_json(nlohmann::json& json, const DeliveryAddress& address)
{
    // These keys are written even when their texts are empty. The assignment replaces the whole
    // object, so the optional keys have to come after it.
    json = {
        {"city", address.city},
        {"street", address.street},
        {"building_number", address.building_number},
        {"flat_number", address.flat_number},
        {"postcode", address.postcode},
        {"phone_number", address.phone_number},
        {"notes", address.notes},
    };
    writeIfPresent(json, "latitude", address.latitude);
    writeIfPresent(json, "longitude", address.longitude);
    writeIfPresent(json, "agreement_is_on", address.agreement_is_on);
    writeIfPresent(json, "marketing_agreement_is_on", address.marketing_agreement_is_on);
    writeIfPresent(json, "store_regulation_accepted", address.store_regulation_accepted);

    // The checkout's copy carries these two even when they are empty.
    const bool isFromCheckout = address.store_regulation_accepted.has_value();
    // What counts is that store_regulation_accepted is set, not that it is true: with false and an
    // empty user_name the key is still written as "", while with no value and an empty user_name
    // it is left out.
    if (isFromCheckout || !address.user_name.empty())
        json["user_name"] = address.user_name;
    if (isFromCheckout || !address.business_information.empty())
        json["business_information"] = address.business_information;
}

void to_json(nlohmann::json& json, const FavoriteStoreEntry& entry)
{
    json = {{"objectId", entry.objectId}, {"imageUrl", entry.imageUrl}, {"name", entry.name}};
}

void to_json(nlohmann::json& json, const GeoPoint& point)
{
    // The "__type" mark names the kind of object. JsonReader::isRecord turns away only "Pointer",
    // so a point written here reads back as a record.
    json = {{"__type", "GeoPoint"}, {"latitude", point.latitude}, {"longitude", point.longitude}};
}

void to_json(nlohmann::json& json, const OrderDeliveryInformation& delivery)
{
    // A time that is not known is the epoch and goes out as 0. The provider's name and phone
    // number are not written, as the backend adds them.
    json = {
        {"distance", delivery.distance},
        {"drop_time", unixSeconds(delivery.drop_time)},
        {"pickup_time", unixSeconds(delivery.pickup_time)},
        {"possible_pickup_time", unixSeconds(delivery.possible_pickup_time)},
        {"delivery_duration", delivery.delivery_duration.count()},
    };
}

void to_json(nlohmann::json& json, const OrderItemRef& item)
{
    json = {
        {"objectId", item.objectId},
        {"quantity", item.quantity},
        {"description", item.description},
        {"uid", item.uid},
    };
    // An item without a modifier has no such key at all.
    writeIfPresent(json, "modifier", item.modifier);
}

void to_json(nlohmann::json& json, const OrderMessage& message)
{
    json = {
        {"message", message.message},
        {"time", unixSeconds(message.time)},
        {"tag", message.tag},
    };
    // A request to cancel, and its undoing, are not marked as read or unread.
    if (message.tag != message_tags::cancel && message.tag != message_tags::undoCancel)
        json["seen"] = message.seen;
    // A message that was given no id goes out without the key, not with an empty text that could
    // pass for an id.
    if (!message.id.empty())
        json["id"] = message.id;
}

void to_json(nlohmann::json& json, const PromoCodeDefinition& definition)
{
    json = {
        {"objectId", definition.objectId},
        {"name", definition.name},
        {"tag", definition.tag},
        {"code", definition.code},
        {"description", definition.description},
        {"minimumOrderValue", definition.minimumOrderValue},
        {"expirationDate", unixSeconds(definition.expirationDate)},
        {"targetType", wireName(definition.targetType)},
        {"target", definition.target},
        {"deliveryType", wireName(definition.deliveryType)},
        {"discountTarget", wireName(definition.discountTarget)},
        {"discountType", wireName(definition.discountType)},
        {"value", definition.value},
    };
}

void to_json(nlohmann::json& json, const PromoCodeRedeemed& code)
{
    json = {
        {"objectId", code.objectId},
        {"stock", code.stock},
        {"expirationDate", unixSeconds(code.expirationDate)},
        {"parent", code.parent},
    };
}

void to_json(nlohmann::json& json, const RepeatDay& day)
{
    json = {{"completion_time", unixSeconds(day.completion_time)}};
}

std::string toJsonText(const nlohmann::json& json)
{
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace fuvo
