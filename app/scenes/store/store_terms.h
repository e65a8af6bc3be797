#pragma once

#include <optional>
#include <string>

#include "app/data/records/store.h"
#include "app/services/delivery.h"

// What the store page tells the customer about getting an order from this store.

namespace fuvo {

/// A message at the foot of the page.
struct BottomMessage {
    enum class Kind {
        info,  ///< It shows for a few seconds.
        alert, ///< It stays.
    };

    Kind kind = Kind::info;
    std::string text;

    bool operator==(const BottomMessage&) const = default;
};

/// The store's own words, the minimum, the price and the free-delivery threshold, a line for each that applies.
[[nodiscard]] std::string deliveryTerms(const StoreDeliveryInformation& delivery);

[[nodiscard]] std::string pickupTerms(const Store& store);

/// Nothing when the store is open and delivers to the customer.
[[nodiscard]] std::optional<BottomMessage> bottomMessage(const Store& store, DeliveryStatus delivery,
                                                         const platform::LocalTime& now);

/// How the store picker names one of a chain's stores.
[[nodiscard]] std::string branchName(const StoreAddressInformation& address);

} // namespace fuvo
