/*
 * Requests the finished orders once, on creation, and keeps the loader up until the request
 * succeeds, fails or is abandoned.
 */
#include "app/scenes/orders_history/orders_history.h"

#include "app/data/requests/orders.h"

namespace fuvo {
namespace {

constexpr auto requestTag = "getHistoryOrders";

} // namespace

void OrdersHistoryScene::onCreate()
{
    cancelWhenLeft(requestTag);
    // Serves the abandoned request, which raises no toast, unlike a failed one.
    const auto stopWaiting = [this] { view_.hideLoader(); };
    const auto fail = [this] {
        view_.hideLoader();
        showFailureToast();
    };
    const auto show = [this](const OrderList& orders) {
        view_.addItems(orders);
        view_.hideLoader();
    };
    app.lockUi(false);
    view_.showLoader();
    app.api.get(requests::getHistoryOrders, untilLeft,
                {.tag = requestTag, .onSuccess = show, .onError = fail, .onAbandoned = stopWaiting});
}

} // namespace fuvo
