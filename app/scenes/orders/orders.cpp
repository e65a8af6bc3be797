/*
 * Loads the active orders and passes them to the view in groups. Creation and resume both lead to
 * loadOrders, which keeps the loader up until the request succeeds, fails or is abandoned. A
 * successful load replaces the rows and may bring up a prompt.
 */
#include "app/scenes/orders/orders.h"

#include "app/data/screen_params/orders.h"

namespace fuvo {
namespace {

/// The backend needs a moment to list an order that was just placed or paid for.
constexpr auto freshOrderWait = 4000ms;
constexpr auto resumeWait = 150ms;

} // namespace

void OrdersScene::onCreate()
{
    cancelWhenLeft("getActiveOrders");
    app.lockUi(false);
    if (!params<OrdersParams>().refresh)
        return loadOrders();

    view_.showLoader();
    after(freshOrderWait, [this] { loadOrders(); });
}

void OrdersScene::onResume()
{
    after(resumeWait, [this] { loadOrders(); });
}

void OrdersScene::backTouched()
{
    view_.hideLoader();
    Scene::backTouched();
}

void OrdersScene::goToOrdersHistory()
{
    app.goTo("orders_history");
}

void OrdersScene::loadOrders()
{
    const auto fail = [this] {
        view_.hideLoader();
        showFailureToast();
    };
    view_.showLoader();
    app.orders.getActiveOrders(untilLeft, {.onSuccess = [this](const OrderList& orders) { show(orders); },
                                           .onError = fail,
                                           .onAbandoned = [this] { view_.hideLoader(); }});
}

void OrdersScene::show(const OrderList& orders)
{
    view_.removeAllItems();
    view_.hideLoader();
    // An empty list brings no prompt, so fastPaymentSeen is not used up by it.
    if (!orders.empty())
        showOnePrompt();
    view_.addItems(groupOrders(orders, {app.strings, app.temp_helper}));
}

void OrdersScene::showOnePrompt()
{
    // Ends the turn with fastPaymentSeen untouched, so the invitation can still come at a later
    // load.
    if (app.app_rating.newPrompt())
        return;
    if (!app.temp_data.get(temp::temporaryUsername) || app.save_data.get(saved::fastPaymentSeen))
        return;

    // Stored before the invitation opens, so the next load finds it and does not invite again.
    app.save_data.set(saved::fastPaymentSeen, true);
    view_.showEmailInvitation([&app = app] { app.goTo("register"); });
}

} // namespace fuvo
