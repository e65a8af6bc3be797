#pragma once

#include <string>
#include <string_view>

#include "app/config/config.h"
#include "app/data/records/store.h"
#include "app/misc/collaborators.h"
#include "platform/core/lifetime.h"

namespace platform {
class System;
}

// The ways to a store that lead out of the app: the web map and the dialler. Whatever a store wrote about itself is
// data in these addresses and cannot change where they lead.

namespace fuvo {

/// The map, centred on a point.
[[nodiscard]] std::string mapUrl(const Config::Maps& maps, GeoPoint location);

/// The map's page about a street address.
[[nodiscard]] std::string placeUrl(const Config::Maps& maps, const StoreAddressInformation& address);

/// The way to a street address.
[[nodiscard]] std::string directionsUrl(const Config::Maps& maps, const StoreAddressInformation& address);

/// Asks for leave to call and, without waiting for it, hands the digits of a number with its country prefix to the
/// dialler. It does neither for a number without digits.
void dial(platform::System& system, const app_framework::Strings& strings, platform::Owner owner,
          std::string_view phoneNumber);

} // namespace fuvo
