#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/order_form.h"
#include "app/data/requests/common.h"

namespace fuvo {

/// An order for `getOrder`, a schedule for `getAvailableDeliveryDaysForScheduledOrder`.
struct ObjectQuery {
    std::string object_id;
};

struct StoreScheduleQuery {
    std::string store_object_id;
};

struct MessagesSeenQuery {
    std::string objectId; ///< The order's.
};

struct OrderMessageQuery {
    std::string storeObjectId;
    std::string orderObjectId;
    OrderMessage messageFromCustomer;
    std::string orderId;
};

struct OrderIdQuery {
    std::string orderObjectId;
    std::string orderId;
};

struct DeleteOrderQuery {
    std::string orderObjectId;
    std::string promo_code_object_id; ///< As the order form holds it.
};

struct OrderRequestQuery {
    std::string orderRequestId; ///< The `order_request_id` that an order was sent with.
};

struct PaymentUrlQuery {
    std::string storeUserObjectId;
    std::string description; ///< The order's code.
    std::string crc;         ///< The order's objectId.
};

/// The refusals of an order that the checkout deals with.
namespace refusals {
inline constexpr std::string_view productNotAvailable = "product_not_available";
inline constexpr std::string_view storeIsClosed = "store_is_closed";
inline constexpr std::string_view deliveryNotAvailable = "delivery_not_available";
inline constexpr std::string_view promoCodeNotAvailable = "promo_code_not_available";
inline constexpr std::string_view scheduleNotAvailable = "schedule_not_available";
inline constexpr std::string_view completionTimePassed = "completion_time_passed";

// The API layer has itself told the customer of these two.
inline constexpr std::string_view tooManyOrders = "too_many_orders";
inline constexpr std::string_view tooManyCodes = "too_many_codes_generated";
} // namespace refusals

namespace requests {

inline constexpr Request<OrderForm, PlacedOrder, Refusal> order{"order"};
inline constexpr Request<OrderIdQuery, NoResult> updateOrderId{"updateOrderId"};
inline constexpr Request<DeleteOrderQuery, NoResult> deleteOrder{"deleteOrder"};
/// The result's `message` is the address of the payment page; it may be empty.
inline constexpr Request<PaymentUrlQuery, CloudStatusResult> getPaymentUrl{"getPaymentUrl"};

inline constexpr Request<NoQuery, OrderList> getActiveOrders{"getActiveOrders"};
inline constexpr Request<NoQuery, OrderList> getHistoryOrders{"getHistoryOrders"};
/// Answers with the order's `objectId` and `status` alone.
/// None when the backend has no such order.
inline constexpr Request<ObjectQuery, OrderPtr> getOrder{"getOrder"};
/// The customer's order that was sent under that id, with its `objectId`, `orderId` and `status`; nothing when the
/// backend has none.
inline constexpr Request<OrderRequestQuery, std::optional<PlacedOrder>> getOrderByRequestId{"getOrderByRequestId"};
inline constexpr Request<NoQuery, std::vector<OrderProduct>> getRecentOrderedProducts{"getRecentOrderedProducts"};

inline constexpr Request<StoreScheduleQuery, std::vector<OrderSchedule>> getOrderSchedule{"getOrderSchedule"};
inline constexpr Request<StoreScheduleQuery, std::vector<Timestamp>> getAvailableDeliveryTimesForScheduledOrder{
    "getAvailableDeliveryTimesForScheduledOrder"};
inline constexpr Request<ObjectQuery, std::vector<DeliveryDay>> getAvailableDeliveryDaysForScheduledOrder{
    "getAvailableDeliveryDaysForScheduledOrder"};

inline constexpr Request<OrderMessageQuery, NoResult> sendMessageToOrder{"sendMessageToOrder"};
inline constexpr Request<MessagesSeenQuery, NoResult> updateOrderMessagesStatus{"updateOrderMessagesStatus"};
inline constexpr Request<NoQuery, std::vector<Message>> getUnseenMessages{"getUnseenMessages"};

} // namespace requests
} // namespace fuvo
