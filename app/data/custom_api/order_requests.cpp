// Placing an order, following it and talking to the store about it.

#include "app/app.h"
#include "app/data/custom_api/order_request.h"
#include "app/data/custom_api/request_layer.h"
#include "app/data/records/encoders.h"
#include "app/data/requests/orders.h"
#include "platform/services/random.h"

namespace fuvo::custom_api {
namespace {

// A code drawn between these bounds has four digits, so it needs no leading zeros when it is
// turned into text.
constexpr int lowestOrderCode = 1000;
constexpr int highestOrderCode = 9999;
// An exclusive bound for both the active and the history query: status 9 can match, status 10
// cannot.
constexpr int firstInactiveStatus = 10;
// Counts products over all the fetched orders together, not per order.
constexpr std::size_t recentProductLimit = 12;
// Parse's own code for an object that does not exist, or that the user may not see.
constexpr int objectNotFound = 101;

// The circumstances are gathered once per call, so every time in the request derives from one
// reading of the clock. Each call draws a new code, which means that sending the same form twice
// can give two different codes. A refusal goes through namedError, so a name such as
// "too_many_orders" finds its own warning.
Handle order(RequestLayer& layer, const Call<requests::order>& call)
{
    App& app = layer.app;
    const OrderCircumstances circumstances{
        .customerObjectId = app.temp_data.get(temp::userObjectId),
        .storeUserObjectId = app.temp_data.get(temp::storeUserObjectId),
        .now = app.platform.clock.now(),
        .drawnCode = app.platform.random.between(lowestOrderCode, highestOrderCode),
        .currency = app.currency,
        .isIos = app.platform.info.platform == platform::OperatingSystem::ios,
    };
    // A good reply is not enough: without an objectId there is no order to follow, so it ends as a
    // failure.
    const auto confirm = [call](JsonReader body) {
        if (const auto placed = body["result"].as<PlacedOrder>(); !placed.objectId.empty())
            call.onSuccess(placed);
        else
            call.onError();
    };
    return layer.parse.callFunction("order", orderRequest(call.query, circumstances), layer.namedError(call, confirm));
}

// Changes the one field and leaves the rest of the order as it is. With an empty orderObjectId
// nothing is sent, and the call fails before this function returns.
Handle updateOrderId(RequestLayer& layer, const Call<requests::updateOrderId>& call)
{
    return layer.parse.update("Order", call.query.orderObjectId, {{"orderId", call.query.orderId}},
                              layer.plain(call, acknowledge(call)));
}

// Runs a cloud function and not ParseClient::remove, because the promo code has to go along with
// the order's id.
Handle deleteOrder(RequestLayer& layer, const Call<requests::deleteOrder>& call)
{
    const Json data{
        {"orderObjectId", call.query.orderObjectId},
        {"promo_code_object_id", promoCodeOnWire(call.query.promo_code_object_id)},
    };
    return layer.parse.callFunction("deleteOrder", data, layer.plain(call, acknowledge(call)));
}

void getPaymentUrl(RequestLayer& layer, const Call<requests::getPaymentUrl>& call)
{
    const Json data{
        {"storeUserObjectId", call.query.storeUserObjectId},
        {"description", call.query.description},
        {"crc", call.query.crc},
        {"platform", "mobile"},
    };
    layer.parse.callFunction("getPaymentUrl", data, layer.status(call, call.onSuccess));
}

Handle getActiveOrders(RequestLayer& layer, const Call<requests::getActiveOrders>& call)
{
    Json where{{"status", lessThan(firstInactiveStatus)}};
    // With an owner configured, the orders are narrowed to the stores of that user, through a
    // subquery on Store; with none, the status alone decides.
    if (const std::string& owner = layer.app.config.app.user_object_id; !owner.empty())
        where["store"] = pointsTo("Store", {{"userObjectId", owner}});
    return layer.parse.query(
        "Order", {.where = where, .order = "-createdAt", .limit = 20, .include = "promoCode,store,schedule"},
        layer.plain(call, deliver(call, "results")));
}

Handle getHistoryOrders(RequestLayer& layer, const Call<requests::getHistoryOrders>& call)
{
    Json finished = greaterThan(OrderStatus::ready);
    // Both bounds must sit in one object, as a JSON record holds one "status" key. The merge gives
    // {"$gt": ready, "$lt": 10}, and neither bound itself matches.
    finished.update(lessThan(firstInactiveStatus));
    return layer.parse.query("Order",
                             {.where = {{"status", finished}},
                              .order = "-createdAt",
                              .limit = 100,
                              .include = "store",
                              .excludeKeys = "log,gdprCleared,gdprExpirationDate"},
                             layer.plain(call, deliver(call, "results")));
}

// Has three outcomes: the order, a null order when the backend says that it does not exist, and an
// error when nothing certain is known. Since only the status is asked for, the other fields of the
// order are not to be relied on.
Handle getOrder(RequestLayer& layer, const Call<requests::getOrder>& call)
{
    const auto onReply = [&layer, call](const BackendReply& reply) {
        // This comes before layer.plain, which would treat the same code as a failure. A lost
        // connection or an empty id carries no code, so neither is mistaken for a missing order.
        if (reply.code() == objectNotFound)
            return call.onSuccess(nullptr);
        layer.plain(call, [call](JsonReader body) {
            // A spoilt answer says nothing of the order, whereas none says that it is gone.
            if (const auto order = body.as<OrderPtr>())
                call.onSuccess(order);
            else
                call.onError();
        })(reply);
    };
    return layer.parse.read("Order", call.query.object_id, {.keys = "status"}, onReply);
}

// Tells whether an order with this request id has been placed. Finding none is a success with an
// empty optional, so callers can tell it from a failed request, which goes to the error side.
Handle getOrderByRequestId(RequestLayer& layer, const Call<requests::getOrderByRequestId>& call)
{
    const auto receive = [call](JsonReader body) {
        std::vector<PlacedOrder> found = body["results"].as<std::vector<PlacedOrder>>();
        // A record without an id cannot be followed, so it counts as not found.
        std::erase_if(found, [](const PlacedOrder& order) { return order.objectId.empty(); });
        call.onSuccess(found.empty() ? std::nullopt : std::optional{found.front()});
    };
    return layer.parse.query(
        "Order",
        {.where = {{"orderRequestId", call.query.orderRequestId}}, .limit = 1, .keys = "objectId,orderId,status"},
        layer.plain(call, receive));
}

// Goes through the orders as they came, newest first, and keeps repeated products. With 7 products
// in the first order and 8 in the second, it takes the 7 and then the first 5.
std::vector<OrderProduct> recentProducts(JsonReader orders)
{
    std::vector<OrderProduct> recent;
    for (const JsonReader record : orders.entries()) {
        for (OrderProduct& product : record["products"].as<std::vector<OrderProduct>>()) {
            // Variants and options are entries of the same list as the products, and are passed
            // over before they can count towards the limit.
            if (product.tag == product_tags::variant || product.tag == product_tags::option)
                continue;
            // The store's name is kept on the order, so it is copied to each product while its
            // order is still at hand.
            record["storeInfo"].read("name", product.store_name);
            recent.push_back(std::move(product));
            if (recent.size() == recentProductLimit)
                return recent;
        }
    }
    return recent;
}

Handle getRecentOrderedProducts(RequestLayer& layer, const Call<requests::getRecentOrderedProducts>& call)
{
    // Only six orders are fetched, so fewer products than the limit may come back, or none.
    const auto receive = [call](JsonReader body) { call.onSuccess(recentProducts(body["results"])); };
    return layer.parse.query("Order",
                             {.where = {{"status", OrderStatus::completed}},
                              .order = "-createdAt",
                              .limit = 6,
                              .keys = "products,storeObjectId,storeInfo"},
                             layer.plain(call, receive));
}

Handle getOrderSchedule(RequestLayer& layer, const Call<requests::getOrderSchedule>& call)
{
    const Json where{
        {"storeObjectId", call.query.store_object_id},
        {"expirationDate", greaterThan(layer.unixNow())},
        {"isActive", true},
    };
    return layer.parse.query("OrderSchedule", {.where = where, .order = "-completionTime", .limit = 24},
                             layer.plain(call, deliver(call, "results")));
}

Handle
getAvailableDeliveryTimesForScheduledOrder(RequestLayer& layer,
                                           const Call<requests::getAvailableDeliveryTimesForScheduledOrder>& call)
{
    // namedError hands the refusal's text on to the caller, besides looking for a handler of that
    // name.
    return layer.parse.callFunction("getAvailableDeliveryTimesForScheduledOrder",
                                    {{"store_object_id", call.query.store_object_id}},
                                    layer.namedError(call, deliver(call, "result")));
}

void getAvailableDeliveryDaysForScheduledOrder(RequestLayer& layer,
                                               const Call<requests::getAvailableDeliveryDaysForScheduledOrder>& call)
{
    const auto receive = [call](JsonReader body) {
        // An empty list of days is a valid answer, while a missing result is an error. Decoding at
        // once would blur the two.
        if (body["result"].isPresent())
            call.onSuccess(body["result"].as<std::vector<DeliveryDay>>());
        else
            call.onError();
    };
    layer.parse.callFunction("getAvailableDeliveryDaysForScheduledOrder", {{"object_id", call.query.object_id}},
                             layer.anyStatus(call, receive));
}

Handle sendMessageToOrder(RequestLayer& layer, const Call<requests::sendMessageToOrder>& call)
{
    const Json data{
        {"storeObjectId", call.query.storeObjectId},
        {"orderObjectId", call.query.orderObjectId},
        {"messageFromCustomer", call.query.messageFromCustomer},
        {"orderId", call.query.orderId},
    };
    return layer.parse.callFunction("sendMessageToOrder", data, layer.plain(call, acknowledge(call)));
}

Handle updateOrderMessagesStatus(RequestLayer& layer, const Call<requests::updateOrderMessagesStatus>& call)
{
    // The order's id is all that is sent: the call names no single messages.
    return layer.parse.callFunction("storeMessageMarkAsSeen", {{"orderObjectId", call.query.objectId}},
                                    layer.namedError(call, acknowledge(call)));
}

Handle getUnseenMessages(RequestLayer& layer, const Call<requests::getUnseenMessages>& call)
{
    // No limit is given, so the server's default decides how many messages come at most.
    return layer.parse.query("Message", {.where = {{"seenByTheCustomer", false}}, .order = "-createdAt"},
                             layer.plain(call, deliver(call, "results")));
}

} // namespace

void addOrderRequests(Registry& registry)
{
    // The functions above are local to their namespace, so a request is reachable only once it is
    // paired with its function here. Some return a Handle and others nothing, and both kinds are
    // registered in the same way.
    registry.add(requests::order, order);
    registry.add(requests::updateOrderId, updateOrderId);
    registry.add(requests::deleteOrder, deleteOrder);
    registry.add(requests::getPaymentUrl, getPaymentUrl);
    registry.add(requests::getActiveOrders, getActiveOrders);
    registry.add(requests::getHistoryOrders, getHistoryOrders);
    registry.add(requests::getOrder, getOrder);
    registry.add(requests::getOrderByRequestId, getOrderByRequestId);
    registry.add(requests::getRecentOrderedProducts, getRecentOrderedProducts);
    registry.add(requests::getOrderSchedule, getOrderSchedule);
    registry.add(requests::getAvailableDeliveryTimesForScheduledOrder, getAvailableDeliveryTimesForScheduledOrder);
    registry.add(requests::getAvailableDeliveryDaysForScheduledOrder, getAvailableDeliveryDaysForScheduledOrder);
    registry.add(requests::sendMessageToOrder, sendMessageToOrder);
    registry.add(requests::updateOrderMessagesStatus, updateOrderMessagesStatus);
    registry.add(requests::getUnseenMessages, getUnseenMessages);
}

} // namespace fuvo::custom_api
