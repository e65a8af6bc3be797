#pragma once

#include <string>

#include "app/data/records/order.h"

namespace fuvo {

/// Tells the customer whom to turn to with a problem.
struct HelpAdvice {
    std::string title;
    std::string message;
    std::string phoneNumber;
};

/// For a problem with the delivery or the collection.
[[nodiscard]] HelpAdvice handOverAdvice(const Order& order);

[[nodiscard]] HelpAdvice productAdvice(const Order& order);

} // namespace fuvo
