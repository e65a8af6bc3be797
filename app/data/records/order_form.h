#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/order.h"

namespace fuvo {

/// A basket row as the order names it.
struct OrderItemRef {
    std::string objectId;
    int quantity = 1;
    std::string description;
    std::optional<int> modifier; ///< The size's position, counted from 0.
    std::string uid;

    bool operator==(const OrderItemRef&) const = default;
};

/// The `promo_code_object_id` of a customer who has declined every promo code.
inline constexpr std::string_view declinedPromoCode = "none";

/// What the checkout gathers, and the request `order` turns into an order.
struct OrderForm {
    std::string message;
    DeliveryAddress delivery_address;
    bool invoice_required = false;
    double delivery_price = 0;
    std::string payment_method_message;
    double total_order_cost = 0;
    std::optional<DeliveryType> selected_delivery_type;
    int table_number = 0;
    std::string room_number;
    Timestamp completion_time{}; ///< The epoch while none is chosen.
    std::optional<PaymentMethod> selected_payment_method;
    std::vector<OrderItemRef> item_object_id;
    std::string store_object_id;
    std::string promo_code_object_id; ///< Empty while nothing is chosen, `declinedPromoCode`, or a redeemed code's id.
    std::string promo_code_tag;
    double order_discount = 0;
    double promotion_discount = 0;
    std::string promotion_name;
    double delivery_discount = 0;
    std::optional<CompletionType> selected_completion_type;
    OrderDeliveryInformation delivery_information;
    std::string schedule_object_id;
    ScheduleTag schedule_tag = ScheduleTag::other;
    std::vector<RepeatDay> repeat_information; ///< Ascending.
    std::string waiting_time_info;
    std::optional<bool> online_payment; ///< Only an explicit false adds the messages about payment on receipt.
    bool asap = false;                  ///< Adds a message that asks for quick preparation.
    /// Made once when the customer confirms, and sent again with every repeat until an answer comes, so that the
    /// backend places the order once however many answers are lost. Empty until then.
    std::string order_request_id;

    bool operator==(const OrderForm&) const = default;
};

} // namespace fuvo
