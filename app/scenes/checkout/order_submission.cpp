/*
 * Sends a confirmed order and follows it until it is placed, refused or left in doubt. The
 * constructor picks the request id, send posts the form, and the answer leads to onPlaced, to
 * onRefused or, when it was lost, to a look-up by that id. An unpaid online order goes on through
 * pay, awaitPayment and readPayment, and its status then decides between finishing, deleting and
 * warning. The object is kept alive by its own pending callbacks, and the ids of unanswered orders
 * are kept in the app, outside any one submission.
 */
#include "app/scenes/checkout/order_submission.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/app.h"
#include "app/data/menu_cache.h"
#include "app/data/requests/account.h"
#include "app/data/requests/orders.h"
#include "app/data/screen_params/orders.h"
#include "app/misc/failure_toast.h"
#include "app/scenes/checkout/order_checks.h"
#include "platform/display/system_ui.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/toast.h"

namespace fuvo::checkout {

namespace {

/// The time that the payment's operator gets to tell the backend.
constexpr std::chrono::milliseconds paymentReportTime{7000};

// Used both when the opening hours rule the order out before sending and when the backend refuses
// it for the same reason.
constexpr auto closedTitle = "Lokal zamknięty";
constexpr auto closedMessage = "Przykro nam ale lokal jest już zamknięty i nie przyjmuje zamówień.";

/// An order that was sent and has had no answer yet: its id, and the uids of the basket rows that it was last sent
/// with.
struct UnansweredOrder {
    std::string requestId;
    std::vector<std::string> rowUids;
};

/// The orders without an answer, by the store's objectId. They live as long as the basket does: for the run.
struct UnansweredOrders {
    std::map<std::string, UnansweredOrder, std::less<>> byStore;
};

// One shared row is enough, so adding or removing other rows does not make a basket a new one.
// Rows without a uid are skipped, since two empty uids would otherwise match and tie unrelated
// baskets together.
bool holdsARowOf(const UnansweredOrder& unanswered, const std::vector<OrderItemRef>& rows)
{
    return std::ranges::any_of(rows, [&unanswered](const OrderItemRef& row) {
        return !row.uid.empty() && std::ranges::find(unanswered.rowUids, row.uid) != unanswered.rowUids.end();
    });
}

/// The basket that went is confirmed again, even once the menu or the customer changed it, since its order may stand
/// on the backend already. A basket emptied and filled anew is another order, which must not be answered with the
/// first.
std::string requestIdFor(App& app, const OrderForm& form)
{
    // The first order to a store creates an empty entry here, and its empty id makes the next test
    // generate one.
    UnansweredOrder& unanswered = app.remembered<UnansweredOrders>().byStore[form.store_object_id];
    // If the last attempt held rows a and b and this one holds b and c, the id stays and b and c
    // are remembered. A basket of d alone then gets a new id. If no id can be generated it stays
    // empty, and the next confirmation tries again.
    if (unanswered.requestId.empty() || !holdsARowOf(unanswered, form.item_object_id))
        unanswered.requestId = app.helper.guidGenerate().value_or("");
    unanswered.rowUids.clear();
    for (const OrderItemRef& row : form.item_object_id)
        unanswered.rowUids.push_back(row.uid);
    return unanswered.requestId;
}

// Belongs after a definite answer, be it a placed order or a named refusal. Calling it while the
// outcome is open would let the same basket go out under a second id.
void forgetRequestId(App& app, const std::string& storeObjectId)
{
    app.remembered<UnansweredOrders>().byStore.erase(storeObjectId);
}

} // namespace

void OrderSubmission::start(App& app, StorePtr store, OrderForm form, SubmissionHooks screen)
{
    // The constructor is private, so std::make_shared could not call it. The shared pointer must
    // exist before send runs, because the callbacks made there use shared_from_this. Once start
    // returns, only those callbacks own the submission.
    const std::shared_ptr<OrderSubmission> submission{
        new OrderSubmission(app, std::move(store), std::move(form), std::move(screen))};
    submission->send();
}

OrderSubmission::OrderSubmission(App& app, StorePtr store, OrderForm form, SubmissionHooks screen)
    : app_(app), store_(std::move(store)), form_(std::move(form)), screen_(std::move(screen))
{
    // Business data may still be in the form when no invoice is wanted, and it must not go out
    // with the order.
    if (!form_.invoice_required)
        form_.delivery_address.business_information.clear();
    // Reads form_, not the parameter form, which has been moved from by now.
    form_.order_request_id = requestIdFor(app_, form_);
}

void OrderSubmission::send()
{
    // The request is not made at all for a closed store; closing the alert empties the basket and
    // leaves the checkout.
    if (!app_.stores.isOpen(store_->isOpen, store_->openingHours))
        return alert(closedTitle, closedMessage, &OrderSubmission::returnToStore);

    screen_.showLoader();
    // Bound to the app's lifetime and not to the screen's, so leaving the checkout does not cut
    // off the answer.
    app_.api.get(requests::order, app_.lifetime,
                 {.tag = "order",
                  .query = form_,
                  .onSuccess = later(&OrderSubmission::onPlaced),
                  .onError = later(&OrderSubmission::onRefused),
                  .onAbandoned = screen_.hideLoader});
}

void OrderSubmission::onPlaced(const PlacedOrder& order)
{
    // Reached from a direct answer and from a successful look-up alike, so an order whose answer
    // was lost takes the same road from here, payment included.
    forgetRequestId(app_, form_.store_object_id);
    // The payment, the reading of the status and the deletion need this order's ids later.
    placed_ = order;
    dropMenu();
    // An answer that states no status is no proof of payment.
    const bool isUnpaid = order.status == OrderStatus::awaitingPayment || order.status == OrderStatus::unknown;
    // An online order that comes back with another status skips the payment, so one found by the
    // look-up is not charged again. The loader stays on during pay.
    if (form_.selected_payment_method == PaymentMethod::online && isUnpaid)
        return pay();

    screen_.hideLoader();
    ui_framework::Ui& ui = app_.ui;
    ui.newToast({.config = {.y = ui.screen.contentHeight / 2, .color = ui.colors.green},
                 .label = {.text = "Zamówione! Sprawdź status twojego zamówienia!", .color = ui.colors.white}});
    finish();
    app_.orders.getActiveOrders();
}

void OrderSubmission::onRefused(const Refusal& refusal)
{
    const std::string& name = refusal.name;
    // The request may have arrived though its answer did not.
    if (name.empty())
        return lookForOrder();

    // A refusal with a name is a definite answer, so the next confirmation starts under a new id.
    // The nameless case above must return before this line, or the look-up's id would no longer
    // protect a repeated order.
    forgetRequestId(app_, form_.store_object_id);
    screen_.hideLoader();
    if (name == refusals::productNotAvailable) {
        alert("UWAGA !!!",
              "Zamówienie nie zostało złożone. Przykro nam ale jeden z produktów już nie jest dostępny. "
              "Wybierz z dostępnych produktów aby dokończyć zamówienie.",
              &OrderSubmission::onMissingProduct);
    } else if (name == refusals::storeIsClosed) {
        alert(closedTitle, closedMessage, &OrderSubmission::onClosedStore);
    } else if (name == refusals::deliveryNotAvailable) {
        alert("Brak kuriera",
              "Przykro nam ale lokal obecnie niema dostępnego kuriera w twoim rejonie. Prosimy spróbować później. "
              "Możesz zamówić z odbiorem osobistym.",
              &OrderSubmission::onNoCourier);
    } else if (name == refusals::promoCodeNotAvailable) {
        // No step follows the alert here: the customer stays at the checkout and can order again
        // without the code.
        alert("KOD promocyjny",
              "Przykro nam ale wybranego KODU promocyjnego nie można teraz użyć. Zamówienie nie zostało złożone.");
        screen_.setCodeAside(form_.promo_code_object_id);
    } else if (name == refusals::scheduleNotAvailable) {
        alert("Uwaga", "Przykro nam ale wybrany termin nie jest już dostępny. Wybierz inny.");
        screen_.askForTime();
    } else if (name == refusals::completionTimePassed) {
        const Objection passed = passedTimeObjection();
        alert(passed.title, passed.message);
        screen_.askForTime();
    } else if (!refusal.isCustomerTold) {
        // Any other refusal gets the general message, unless the customer has been told already.
        showFailureToast(app_.ui, app_.strings);
    }
}

// The screen stays locked until the backend has been asked, so that the customer does not order again first.
void OrderSubmission::lookForOrder()
{
    // Without an id there is nothing to look the order up by, so its fate stays open.
    if (form_.order_request_id.empty())
        return warnOfDoubt();
    app_.api.get(requests::getOrderByRequestId, app_.lifetime,
                 {.query = {.orderRequestId = form_.order_request_id},
                  .onSuccess = later(&OrderSubmission::onOrderLookedFor),
                  .onError = later(&OrderSubmission::warnOfDoubt),
                  .onAbandoned = screen_.hideLoader});
}

void OrderSubmission::onOrderLookedFor(const std::optional<PlacedOrder>& order)
{
    // No order under this id does not prove that none will come, hence the warning and not a plain
    // failure. The id is kept, unlike after a refusal.
    if (order)
        return onPlaced(*order);
    warnOfDoubt();
}

/// The order may yet arrive, and one sent again goes under the same id.
void OrderSubmission::warnOfDoubt()
{
    screen_.hideLoader();
    alert("Uwaga", "Nie otrzymaliśmy potwierdzenia, ale zamówienie mogło zostać złożone. "
                   "Sprawdź listę zamówień, zanim zamówisz ponownie.");
}

void OrderSubmission::onClosedStore()
{
    // The backend's word replaces what the app believed, both in the list of stores and in the
    // temporary data.
    app_.stores.updateItem(store_->objectId, &Store::isOpen, false);
    app_.temp_data.set(temp::storeIsOpen, false);
    returnToStore();
}

void OrderSubmission::onNoCourier()
{
    // Only delivery is switched off; the store's other kinds stay on offer. The changed flags are
    // then copied into the list of stores.
    store_->deliveryType.delivery = false;
    app_.stores.updateItem(store_->objectId, &Store::deliveryType, store_->deliveryType);
    returnToStore();
}

void OrderSubmission::onMissingProduct()
{
    // The cached menu may still list the product that is gone, so it is dropped before the
    // customer returns to the store.
    dropMenu();
    returnToStore();
}

void OrderSubmission::returnToStore()
{
    app_.store_basket.clearBasket();
    screen_.goBack();
}

void OrderSubmission::pay()
{
    app_.services.analytics.logEvent("start_purchase");
    app_.services.analytics.logEventCheckout("begin_checkout", form_.total_order_cost, app_.store_basket.getItems());
    // The callbacks hold the submission while the payment is open, when nothing else may own it.
    const auto self = shared_from_this();
    app_.online_payments.pay(app_.lifetime, {.storeUserObjectId = store_->userObjectId,
                                             .orderObjectId = placed_.objectId,
                                             .orderId = placed_.orderId,
                                             .onDone = [self](bool) { self->awaitPayment(); },
                                             .onFail =
                                                 [self] {
                                                     self->screen_.hideLoader();
                                                     self->deleteUnpaidOrder();
                                                 }});
}

// Whatever the page said, only the order's status proves a payment.
void OrderSubmission::awaitPayment()
{
    // The activity indicator takes over from the loader. Whichever way the reading ends, the
    // handler has to switch it off, as onPaymentStatus, onOrderRemoved and onPaymentUnknown do.
    screen_.hideLoader();
    app_.platform.systemUi.setActivityIndicator(true);
    app_.platform.loop.after(paymentReportTime, app_.lifetime, later(&OrderSubmission::readPayment));
}

void OrderSubmission::readPayment()
{
    // An answer without an order means that it was removed. A failed or abandoned request says
    // nothing about the payment, so it goes to onPaymentUnknown and the order is not deleted.
    const auto onOrder = [self = shared_from_this()](const OrderPtr& order) {
        if (order)
            self->onPaymentStatus(order->status);
        else
            self->onOrderRemoved();
    };
    app_.api.get(requests::getOrder, app_.lifetime,
                 {.query = {.object_id = placed_.objectId},
                  .onSuccess = onOrder,
                  .onError = later(&OrderSubmission::onPaymentUnknown),
                  .onAbandoned = later(&OrderSubmission::onPaymentUnknown)});
}

void OrderSubmission::onPaymentStatus(OrderStatus status)
{
    app_.platform.systemUi.setActivityIndicator(false);
    switch (status) {
    case OrderStatus::unknown:
        return onPaymentUnknown();
    case OrderStatus::awaitingPayment:
        return deleteUnpaidOrder();
    // These orders exist but are no purchase, so the list opens without the purchase events and
    // the basket is left as it is.
    case OrderStatus::cancelled:
    case OrderStatus::refunded:
        return showOrders();
    // Any status without a case of its own counts as paid. A new one that does not prove a payment
    // needs its own case above.
    default:
        app_.services.analytics.logEvent("purchase_success");
        // Must come before finish, which clears the basket whose items are reported here.
        app_.services.analytics.logEventPurchase(form_.total_order_cost, app_.store_basket.getItems(),
                                                 form_.delivery_price, store_->name);
        return finish();
    }
}

// The backend removes an order whose time for its payment has passed, and gives its stock and code back. That is
// certain: nothing was paid, and the basket can be ordered again as it stands.
void OrderSubmission::onOrderRemoved()
{
    app_.platform.systemUi.setActivityIndicator(false);
    app_.services.analytics.logEvent("purchase_error");
    alert("Czas na płatność minął",
          "Zamówienie nie zostało złożone i nic nie zostało pobrane. Twój koszyk czeka, możesz zamówić ponownie.");
    // The id was forgotten when the order was placed, so ordering this basket again creates a new
    // order.
    screen_.readCodesAgain();
}

// Runs when the payment failed and when the order still awaits it after the waiting time. The
// alert does not hold up the request, and the order list opens once the deletion has succeeded.
void OrderSubmission::deleteUnpaidOrder()
{
    app_.services.analytics.logEvent("purchase_error");
    alert("Błąd", "Płatność została przerwana lub nie powiodła się. Upewnij się że zamówienie nie zostało złożone, "
                  "jeśli nie to cofnij się i spróbuj ponownie.");
    app_.api.get(requests::deleteOrder, app_.lifetime,
                 {.query = {.orderObjectId = placed_.objectId, .promo_code_object_id = form_.promo_code_object_id},
                  .onSuccess = later(&OrderSubmission::showOrders)});
}

// Neither a payment nor its absence is proven, so the order is left alone and the customer is sent
// to the list after closing the alert.
void OrderSubmission::onPaymentUnknown()
{
    app_.platform.systemUi.setActivityIndicator(false);
    alert("Błąd",
          "Coś poszło nie tak, sprawdź status zamówienia. "
          "Jeśli nie pojawi się na liście to znaczy że płatność się nie powiodła.",
          &OrderSubmission::leaveInDoubt);
}

void OrderSubmission::leaveInDoubt()
{
    // Cleared even if the step ends right below, since the order may have been paid and must not
    // be repeated from this basket.
    app_.store_basket.clearBasket();
    // A dead session has meanwhile started the app over, and no order list can be read before the next login.
    if (std::ranges::count(app_.history(), "checkout") == 0)
        return;
    // Keeps the way back from the order list from leading into the store that was just ordered
    // from.
    app_.removeFromHistory("store");
    showOrders();
    app_.orders.getActiveOrders();
}

// The common end of a paid order and of one that needs no online payment.
void OrderSubmission::finish()
{
    app_.promo_codes.refresh();
    app_.store_basket.clearBasket();
    app_.removeFromHistory("store");
    // Sent without callbacks: its outcome does not affect the way to the next screen.
    app_.api.get(requests::userActivityPurchaseCompleted, app_.lifetime);
    app_.goTo(app_.temp_data.get(temp::featureThankYouPage) ? "thank_you" : "orders",
              {.params = OrdersParams{.refresh = true}});
}

// Leaves the basket untouched; a caller that wants it emptied does so first.
void OrderSubmission::showOrders()
{
    app_.promo_codes.refresh();
    app_.goTo("orders", {.params = OrdersParams{.refresh = true}});
}

void OrderSubmission::dropMenu()
{
    app_.api.clearCache(menuCacheTag(menuSourceId(*store_)));
}

void OrderSubmission::alert(std::string title, std::string message, Step onClosed)
{
    // The alert may outlast every other owner, so its callback holds the submission until it is
    // answered. The button's index is ignored as there is only one button, and a null step means
    // that closing the alert does nothing more.
    const auto onAnswer = [self = shared_from_this(), onClosed](int) {
        if (onClosed)
            std::invoke(onClosed, self);
    };
    app_.platform.systemUi.showAlert(
        app_.lifetime,
        {.title = std::move(title), .message = std::move(message), .buttons = {"ok"}, .onAnswer = onAnswer});
}

} // namespace fuvo::checkout
