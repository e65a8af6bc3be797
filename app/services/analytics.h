#pragma once

#include <string_view>

#include "app/misc/basket_item.h"

namespace fuvo {

/// Where screens report what the customer does. This app collects no analytics, so every report is dropped.
class Analytics {
public:
    void logEvent(std::string_view /*event*/, std::string_view /*first*/ = {}, std::string_view /*second*/ = {}) const
    {
    }
    void logEventCheckout(std::string_view /*event*/, double /*total*/, const BasketItems&) const {}
    void logEventPurchase(double /*total*/, const BasketItems&, double /*deliveryPrice*/,
                          std::string_view /*storeName*/) const
    {
    }
    void logEventCart(std::string_view /*event*/, double /*total*/, const BasketItems&) const {}
    void setCurrentScreen(std::string_view /*name*/, std::string_view /*kind*/ = "screen") const {}
};

} // namespace fuvo
