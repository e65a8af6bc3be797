#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/order_form.h"
#include "app/services/delivery.h"

namespace fuvo::checkout {

/// Why an order cannot be sent yet: the alert, and what the analytics hear of it.
struct Objection {
    std::string title;
    std::string message;
    std::string_view subject;
    std::string_view problem;
};

/// The subject of the objection to an order without its completion time.
inline constexpr std::string_view plannedOrder = "planned_order";
/// The subject of the objection to a completion time that passed while the checkout stayed open.
inline constexpr std::string_view passedTime = "completion_time";

/// What the checks need to know besides the form.
struct CheckFacts {
    DeliveryStatus deliveryStatus = DeliveryStatus::ok;
    double minimumOrder = 0;
    std::string currency;
    Timestamp now{};
};

/// The backend refuses a time that has passed by its own clock too, and the customer hears the same.
[[nodiscard]] Objection passedTimeObjection();

/// The first failed check of the order's kind, then a missing or passed time; none for an order that may be sent.
[[nodiscard]] std::vector<Objection> objectionsTo(const OrderForm& form, const CheckFacts& facts,
                                                  const app_framework::Strings& strings);

} // namespace fuvo::checkout
