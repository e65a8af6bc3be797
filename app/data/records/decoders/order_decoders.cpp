#include "app/data/records/decoders.h"
#include "app/data/records/order.h"

namespace fuvo {

static bool decode(JsonReader json, RepeatDay& day)
{
    json.read("completion_time", day.completion_time);
    return json.isRecord();
}

static bool decode(JsonReader json, OrderStatus& status)
{
    int code = static_cast<int>(status);
    const bool isPresent = decode(json, code);
    status = static_cast<OrderStatus>(code);
    return isPresent;
}

static bool decode(JsonReader json, OrderMessage& message)
{
    json.read("message", message.message);
    json.read("time", message.time);
    json.read("tag", message.tag);
    json.read("seen", message.seen);
    return json.isRecord();
}

bool decode(JsonReader json, OrderProduct& product)
{
    json.read("objectId", product.objectId);
    json.read("name", product.name);
    json.read("price", product.price);
    json.read("quantity", product.quantity);
    json.read("tag", product.tag);
    json.read("promotionTag", product.promotionTag);
    json.read("categoryObjectId", product.categoryObjectId);
    json.read("description", product.description);
    json.read("imageUrlAdmin", product.imageUrlAdmin);
    return json.isRecord();
}

static bool decode(JsonReader json, OrderDeliveryInformation& delivery)
{
    json.read("distance", delivery.distance);
    json.read("drop_time", delivery.drop_time);
    json.read("pickup_time", delivery.pickup_time);
    json.read("possible_pickup_time", delivery.possible_pickup_time);
    json.read("delivery_duration", delivery.delivery_duration);
    json.read("delivery_provider_name", delivery.delivery_provider_name);
    json.read("delivery_provider_phone_number", delivery.delivery_provider_phone_number);
    return json.isRecord();
}

bool decode(JsonReader json, Order& order)
{
    json.read("objectId", order.objectId);
    json.read("orderId", order.orderId);
    json.read("status", order.status);
    json.read("deliveryType", order.deliveryType);
    json.read("products", order.products);
    json.read("orderValue", order.orderValue);
    json.read("deliveryPrice", order.deliveryPrice);
    json.read("paymentStatus", order.paymentStatus);
    json.read("promoCode", order.promoCode);
    json.read("store", order.store);
    json.read("storeObjectId", order.storeObjectId);
    json.read("schedule", order.schedule);
    json.read("repeatInformation", order.repeatInformation);
    json.read("completionTime", order.completionTime);
    json.read("orderTime", order.orderTime);
    json.read("customerInfo", order.customerInfo);
    json.read("messageFromCustomer", order.messageFromCustomer);
    json.read("messageFromStore", order.messageFromStore);
    json.read("deliveryProviderObjectId", order.deliveryProviderObjectId);
    order.deliveryInformation.drop_time = order.completionTime;
    json.read("deliveryInformation", order.deliveryInformation);
    return json.isRecord();
}

bool decode(JsonReader json, PlacedOrder& order)
{
    json.read("objectId", order.objectId);
    json.read("orderId", order.orderId);
    json.read("status", order.status);
    return json.isRecord();
}

bool decode(JsonReader json, Message& message)
{
    json.read("objectId", message.objectId);
    json.read("seenByTheCustomer", message.seenByTheCustomer);
    return json.isRecord();
}

} // namespace fuvo
