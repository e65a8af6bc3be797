#pragma once

#include "app/screen/order_wording.h"

namespace fuvo {

/// What the history shows of a finished order.
struct HistoryCard {
    std::string icon; ///< A resource.
    std::string title;
    std::string description;
    Tone tone = nullptr;
};

[[nodiscard]] HistoryCard historyCard(const Order& order, const OrderWording& words);

} // namespace fuvo
