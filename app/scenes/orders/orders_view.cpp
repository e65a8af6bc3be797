/*
 * Draws the groups as title rows followed by cards, and builds what a card shows from its order.
 * Cards receive a callback instead of finished contents, so each call of cardOf reads the clock
 * and the order anew. The invitation is a popup under the stage root, not a child of this page's
 * list.
 */
#include "app/scenes/orders/orders_view.h"

#include "app/scenes/orders/order_card_texts.h"
#include "app/screen/screen.h"
#include "app/ui/call_to_action_popup.h"
#include "platform/display/stage.h"

namespace fuvo {
namespace {

constexpr double runningCardHeight = 200;
constexpr auto invitationDelay = 800ms;

} // namespace

OrdersView::OrdersView(Screen& scene)
    : OrderListPage(scene, scene.app.strings.getKey("screen_orders_title"), {.locksInput = true},
                    {.swipeGoesBack = true})
{
}

void OrdersView::addItems(const std::vector<OrderGroup>& groups)
{
    if (groups.empty())
        addTitleRow(list, "Nie masz żadnych zamówień");
    for (const OrderGroup& group : groups) {
        addTitleRow(list, group.title, ui.colors.*group.tone);
        for (const OrderPtr& order : group.orders) {
            const double height = isRunning(order->status) ? px(runningCardHeight) : OrderRow::getSetting(ui).height;
            // Captures the pointer by value, because the reference leads into groups, which
            // OrdersScene passes as a temporary.
            addCard(order, height, [this, order] { return cardOf(*order); });
        }
    }
    // Once is enough, after the last row has been added.
    list.updateScrollSize();
}

void OrdersView::showEmailInvitation(std::function<void()> onAccept)
{
    app.insertOverlay(content.stage().root().add<CallToActionPopup>(
        ui, {.title = "Płać szybciej online",
             .description = "nie trać czasu na wpisywanie adresu e-mail podczas płatności.",
             .button_label = "ustaw email",
             .touchCallback = std::move(onAccept),
             .filename = "app/images/online_payment.png",
             .delay = invitationDelay}));
}

OrderRow::Options OrdersView::cardOf(const Order& order) const
{
    const OrderWording words{app.strings, app.temp_helper};
    // Binds by position, so these names must follow the member order of StatusTexts.
    const auto [status, time1, time2] = statusTexts(order, app.platform.clock.now(), words);
    // An order may lack its store; the picture and the name are then left empty instead of reading
    // through a null pointer.
    return {.image = {.remote = order.store ? RemotePicture::of(order.store->logoUrlAdmin) : RemotePicture{}},
            .name = {order.store ? order.store->name : ""},
            .order_id = {words.collectCode(order)},
            .products = TextPart{valueText(order)},
            .status = {status},
            .time1 = {time1},
            .time2 = {time2},
            .counter = {unreadMessages(order)},
            .marker = ui.colors.*toneInList(order),
            .orderStatus = order.status};
}

} // namespace fuvo
