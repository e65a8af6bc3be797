#pragma once

#include <optional>
#include <string>

#include "app/data/records/common.h"

namespace fuvo {

/// Where and to whom an order goes.
struct DeliveryAddress {
    std::string city;   ///< Empty for a city picked from the city list.
    std::string street; ///< For such a city, its name.
    std::string building_number;
    std::string flat_number;
    std::string postcode;
    std::string phone_number; ///< With the country prefix.
    std::string notes;
    std::optional<double> latitude;
    std::optional<double> longitude;

    // The switches of the address form.
    std::optional<bool> agreement_is_on;
    std::optional<bool> marketing_agreement_is_on;

    // Added by the checkout.
    std::string user_name;
    std::string business_information;
    std::optional<bool> store_regulation_accepted;

    /// Whether a courier could find it by its words.
    [[nodiscard]] bool isComplete() const { return !street.empty() && !building_number.empty() && !city.empty(); }

    /// An address without both coordinates counts as missing.
    [[nodiscard]] std::optional<GeoPoint> location() const
    {
        if (!latitude || !longitude)
            return std::nullopt;
        return GeoPoint{*latitude, *longitude};
    }

    bool operator==(const DeliveryAddress&) const = default;
};

/// One answer of the address search.
struct AddressCandidate {
    std::string formatted;
    double latitude = 0;
    double longitude = 0;
    std::string city;
    std::string street;
    std::string building_number;
    std::string postcode;
    bool not_confirmed = false; ///< The service does not know the typed building number, which this one keeps.

    bool operator==(const AddressCandidate&) const = default;
};

/// A city that the customer can pick in place of an address.
struct CityEntry {
    std::string name;
    double latitude = 0;
    double longitude = 0;
};

} // namespace fuvo
