#include "app/scenes/orders_history/orders_history.h"

#include "app/data/requests/orders.h"

namespace fuvo {
namespace {

constexpr auto requestTag = "getHistoryOrders";

} // namespace

void OrdersHistoryScene::onCreate()
{
    const auto stopWaiting = [this] { view_.hideLoader(); };
    const auto show = [this](const OrderList& orders) {
        view_.addItems(orders);
        view_.hideLoader();
    };
    app.lockUi(false);
    view_.showLoader();
    app.api.get(requests::getHistoryOrders, untilLeft,
                {.tag = requestTag, .onSuccess = show, .onError = stopWaiting, .onAbandoned = stopWaiting});
}

void OrdersHistoryScene::onDestroy()
{
    // After a quick return the request is that of the next history.
    if (app.getActiveModuleName().scene != "orders_history")
        app.api.cancel(requestTag);
}

} // namespace fuvo
