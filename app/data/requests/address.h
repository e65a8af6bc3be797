#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/records/address.h"
#include "app/data/requests/common.h"

namespace fuvo {

struct DeliveryAddressQuery {
    DeliveryAddress delivery_address;

    // When both are given they replace the address's own.
    std::optional<double> latitude;
    std::optional<double> longitude;
};

struct AddressSearchQuery {
    std::string street;
    std::string building_number;
    std::string city;
};

namespace requests {

/// Saves the address with the pending consents, on the backend and on the device, with or without callbacks.
inline constexpr Request<DeliveryAddressQuery, CloudStatusResult> setPrimaryDeliveryAddress{
    "setPrimaryDeliveryAddress"};
/// May succeed with no candidate.
inline constexpr Request<AddressSearchQuery, std::vector<AddressCandidate>> getGeoPointsForAddress{
    "getGeoPointsForAddress"};

} // namespace requests
} // namespace fuvo
