#pragma once

#include "app/screen/order_wording.h"

namespace fuvo {

/// What a card says of its order's progress: a caption, a large line and a hint. Any of them may be empty.
struct StatusTexts {
    std::string status;
    std::string time1;
    std::string time2;

    bool operator==(const StatusTexts&) const = default;
};

[[nodiscard]] StatusTexts statusTexts(const Order& order, Timestamp now, const OrderWording& words);

/// The order's value with its delivery, or for want of one the number of its lines.
[[nodiscard]] std::string valueText(const Order& order);

[[nodiscard]] int unreadMessages(const Order& order);

} // namespace fuvo
