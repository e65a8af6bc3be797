/*
 * Keeps the counts of the customer's active orders fresh and shows them on the status buttons.
 * init starts the timer and asks at once; a successful answer is counted into counts_ and
 * published, and the subscribed buttons then read counts_ again. forgetCustomer sets the counts
 * back to zero the same way.
 */
#include "app/misc/orders.h"

#include "app/data/requests/orders.h"
#include "app/misc/orders_button.h"
#include "app_framework/data/api.h"
#include "app_framework/engine/director.h"
#include "platform/core/event_loop.h"
#include "platform/platform.h"

namespace fuvo {
namespace {

constexpr std::chrono::seconds refreshPeriod{60};

} // namespace

Orders::Orders(app_framework::Api& api, app_framework::Director& director, ui_framework::Ui& ui)
    : api_(api), director_(director), ui_(ui)
{
}

void Orders::init()
{
    // A repeated init must not leave two timers running.
    timer_.cancel();
    timer_ = director_.platform.loop.every(refreshPeriod, lifetime_, [this] {
        // An update made between ticks puts off the next one: after one at 40 s, the tick at 60 s
        // is skipped and that at 120 s asks again.
        if (director_.platform.clock.now() - lastRefresh_ >= refreshPeriod)
            update();
    });
    update();
}

void Orders::update()
{
    // Stamped when the request is sent, so a failed one also waits for a later tick.
    lastRefresh_ = director_.platform.clock.now();
    getActiveOrders();
}

void Orders::getActiveOrders()
{
    getActiveOrders(lifetime_, {});
}

void Orders::getActiveOrders(platform::Owner owner, Callbacks callbacks)
{
    const auto recount = [this, onSuccess = owner.guard(callbacks.onSuccess)](const OrderList& orders) {
        // Set before the callback, so the caller already finds the new counts.
        counts_ = countByStage(orders);
        onSuccess(orders);
        publish();
    };
    const std::function<void()> onError = owner.guard(callbacks.onError);
    const std::function<void()> onAbandoned = owner.guard(callbacks.onAbandoned);
    api_.get(requests::getActiveOrders, answers_,
             {.tag = "getActiveOrders", .onSuccess = recount, .onError = onError, .onAbandoned = onAbandoned});
}

void Orders::onOfferAnswered(int choice)
{
    if (choice != 1)
        return;

    const std::string scene = director_.getActiveModuleName().scene;
    if (scene == "order")
        director_.goBack();
    else if (scene == "orders")
        director_.runFunction("onSystemEvent", {.params = app_framework::SystemEvent::update});
    else
        director_.goTo("orders");
}

platform::Group& Orders::newStatusUi(platform::Group& parent, std::string tag, const StatusUiOptions& options)
{
    auto& button = parent.add<OrdersButton>(ui_, options.textColor, [this] { director_.goTo("orders"); });
    // Shown once here, so the button need not wait for the next change.
    button.showCounts(counts_);
    subscribe(button.lifetime, {.callback = [this, &button] { button.showCounts(counts_); }, .tag = std::move(tag)});
    return button;
}

void Orders::forgetCustomer()
{
    // Renewed first, so that an answer still on its way cannot bring back the former customer's
    // counts.
    answers_.renew();
    counts_ = {};
    publish();
}

} // namespace fuvo
