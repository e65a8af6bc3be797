#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/data/records/order_form.h"

namespace fuvo::custom_api {

/// What an order needs besides its form.
struct OrderCircumstances {
    std::string customerObjectId;
    std::string storeUserObjectId;
    Timestamp now{};
    int drawnCode = 0; ///< The order's code, unless a table or room number takes its place.
    std::string currency;
    bool isIos = false;
};

/// The data of the cloud function "order".
[[nodiscard]] nlohmann::json orderRequest(const OrderForm& form, const OrderCircumstances& circumstances);

/// A form's promo code as the backend is told it: a declined one is none at all.
[[nodiscard]] std::string promoCodeOnWire(const std::string& promoCodeObjectId);

} // namespace fuvo::custom_api
