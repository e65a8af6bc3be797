#pragma once

#include "app/screen/order_wording.h"

namespace fuvo {

/// The order's state as its navigation bar shows it.
struct OrderHeadline {
    std::string title;
    Tone tone = nullptr;
    bool hasOwnSize = false; ///< The title is a whole sentence, written at one size in every look.
    bool offersCode = false; ///< A button shows the pickup code in large type.
};

[[nodiscard]] OrderHeadline headlineOf(const Order& order, const OrderWording& words);

/// The same state in a line or two for the list below the bar.
[[nodiscard]] std::string statusDescription(const Order& order, const OrderWording& words);

/// "Długa 5 / 12".
[[nodiscard]] std::string deliveryAddressText(const DeliveryAddress& address);

/// "Długa, 5".
[[nodiscard]] std::string collectAddressText(const StoreAddressInformation& address);

/// The store's address, phone and e-mail; all empty for an order that came without its store.
[[nodiscard]] StoreAddressInformation storeContactOf(const Order& order);

[[nodiscard]] std::string storeNameOf(const Order& order);

} // namespace fuvo
