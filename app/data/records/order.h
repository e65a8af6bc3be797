#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/address.h"
#include "app/data/records/promo_code.h"
#include "app/data/records/schedule.h"
#include "app/data/records/store.h"

namespace fuvo {

/// The backend's status codes. A code that is not named here keeps its number.
enum class OrderStatus {
    unknown = -1, ///< The record has no status.
    waiting = 0,
    preparing = 1,
    ready = 2, ///< Waiting for collection, or out for delivery.
    completed = 3,
    cancelled = 4,
    refunded = 5,
    awaitingPayment = 100,
};

/// Whether the store has yet to hand the order over or to cancel it.
[[nodiscard]] constexpr bool isRunning(OrderStatus status)
{
    return status < OrderStatus::completed;
}

/// The values of a message's `tag` that the app tells apart.
namespace message_tags {
inline constexpr std::string_view orderNote = "order_note";
inline constexpr std::string_view asap = "asap";
inline constexpr std::string_view tableNumber = "table_number";
inline constexpr std::string_view roomNumber = "room_number";
inline constexpr std::string_view message = "message";
inline constexpr std::string_view cancel = "cancel";
inline constexpr std::string_view undoCancel = "cancel_cancel";
inline constexpr std::string_view important = "important_message";
} // namespace message_tags

/// A line of the thread between the customer and the store.
struct OrderMessage {
    std::string message;
    Timestamp time{};
    std::string tag;
    bool seen = false;
    /// Made once for a message that the customer writes, so that the store keeps it once however often it is sent.
    std::string id;

    bool operator==(const OrderMessage&) const = default;
};

/// The backend's copy of an ordered row.
struct OrderProduct {
    std::string objectId;
    std::string name;
    double price = 0;
    int quantity = 1;
    std::string tag;
    std::string promotionTag;
    std::string categoryObjectId; ///< "variant" and "option" rows belong to the product above them.
    std::string description;
    File imageUrlAdmin;

    // Added by the app, to recently ordered products.
    std::string store_name;
};

struct OrderDeliveryInformation {
    double distance = 0;
    Timestamp drop_time{}; ///< The epoch while not known. On an Order, its `completionTime` when the record has none.
    Timestamp pickup_time{};
    Timestamp possible_pickup_time{};
    std::chrono::seconds delivery_duration{0};

    // Added by the backend.
    std::string delivery_provider_name;
    std::string delivery_provider_phone_number;

    bool operator==(const OrderDeliveryInformation&) const = default;
};

/// A placed order. Held by OrderPtr, so that the list and the detail see each other's changes.
struct Order {
    std::string objectId;
    std::string orderId; ///< The code shown to customer and store: four digits, a table or room number, or "0".
    OrderStatus status = OrderStatus::unknown;
    std::optional<DeliveryType> deliveryType;
    std::vector<OrderProduct> products;
    std::optional<double> orderValue;
    double deliveryPrice = 0;
    std::optional<int> paymentStatus; ///< 0 is to be paid on receipt; anything else, or none, is paid.
    std::optional<PromoCodeDefinition> promoCode;
    StorePtr store; ///< Null when the answer did not include it.
    std::string storeObjectId;
    std::optional<OrderSchedule> schedule;
    std::vector<RepeatDay> repeatInformation;
    Timestamp completionTime{}; ///< The epoch for as soon as possible.
    Timestamp orderTime{};
    OrderDeliveryInformation deliveryInformation;
    DeliveryAddress customerInfo;
    std::vector<OrderMessage> messageFromCustomer;
    std::vector<OrderMessage> messageFromStore;
    std::string deliveryProviderObjectId;
};

/// A ready order waits for the customer at the counter, the table or the room. Any other ready order, also one whose
/// kind is missing or unknown, counts as on its way.
[[nodiscard]] inline bool isReadyToCollect(const Order& order)
{
    return order.status == OrderStatus::ready && order.deliveryType && *order.deliveryType != DeliveryType::delivery;
}

using OrderPtr = std::shared_ptr<Order>;
using OrderList = std::vector<OrderPtr>;

/// What the backend answers when it has taken an order.
struct PlacedOrder {
    std::string objectId;
    std::string orderId;
    OrderStatus status = OrderStatus::unknown;
};

/// A message to the customer outside any order.
struct Message {
    std::string objectId;
    bool seenByTheCustomer = false;
};

} // namespace fuvo
