#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/config/config.h"
#include "app/data/records/json_reader.h"
#include "app/data/requests/address.h"

namespace fuvo::custom_api {

/// Where the geocoding service is asked for a typed address.
[[nodiscard]] std::string geocodingUrl(const Config::Geocoding& service, const AddressSearchQuery& typed);

/// The addresses in the service's GeoJSON answer, which may hold no usable one; nothing when it is no such answer.
[[nodiscard]] std::optional<std::vector<AddressCandidate>> addressCandidates(JsonReader answer,
                                                                             const std::string& typedNumber);

} // namespace fuvo::custom_api
