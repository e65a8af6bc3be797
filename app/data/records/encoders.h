#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/data/records/common.h"

// The records that the app sends or stores convert to JSON, alone or in a list: `nlohmann::json json = addresses;`.

namespace fuvo {

struct AgreementEntry;
struct DeliveryAddress;
struct FavoriteStoreEntry;
struct OrderDeliveryInformation;
struct OrderItemRef;
struct OrderMessage;
struct PromoCodeDefinition;
struct PromoCodeRedeemed;
struct RepeatDay;

void to_json(nlohmann::json& json, const AgreementEntry& entry);
void to_json(nlohmann::json& json, const DeliveryAddress& address);
void to_json(nlohmann::json& json, const FavoriteStoreEntry& entry);
void to_json(nlohmann::json& json, const GeoPoint& point);
void to_json(nlohmann::json& json, const OrderDeliveryInformation& delivery);
void to_json(nlohmann::json& json, const OrderItemRef& item);
void to_json(nlohmann::json& json, const OrderMessage& message);
void to_json(nlohmann::json& json, const PromoCodeDefinition& definition);
void to_json(nlohmann::json& json, const PromoCodeRedeemed& code);
void to_json(nlohmann::json& json, const RepeatDay& day);

[[nodiscard]] inline long long unixSeconds(Timestamp time)
{
    return time.time_since_epoch().count();
}

/// Compact JSON text. Bytes that are not UTF-8 are replaced, where `dump` would throw.
[[nodiscard]] std::string toJsonText(const nlohmann::json& json);

} // namespace fuvo
