#pragma once

#include <optional>
#include <vector>

#include "app/data/records/store.h"

namespace fuvo::checkout {

/// What a store lets the customer choose from, each list in the order in which it is shown.
struct OrderOptions {
    std::vector<DeliveryType> kinds;
    std::vector<CompletionType> completions;
    std::vector<PaymentMethod> payments;
};

[[nodiscard]] OrderOptions optionsOf(const Store& store);

/// Whether an order can be for later than as soon as possible.
[[nodiscard]] inline bool offersLaterCompletion(const Store& store)
{
    return store.completionType.today || store.completionType.schedule;
}

/// An order that is brought to a table or a room needs no contact data and takes no promo code.
[[nodiscard]] inline bool isServedOnSite(DeliveryType kind)
{
    return kind == DeliveryType::sitin || kind == DeliveryType::room;
}

/// Online comes first, but last for what is served on site.
[[nodiscard]] std::optional<PaymentMethod> defaultPayment(const StorePaymentMethods& offered, DeliveryType kind);

} // namespace fuvo::checkout
