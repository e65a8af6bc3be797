#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/data/records/order_form.h"

namespace fuvo {
class App;
struct Refusal;
} // namespace fuvo

namespace fuvo::checkout {

/// What a submission asks of the screen that it came from, each wrapped in that screen's `guard`.
struct SubmissionHooks {
    std::function<void()> showLoader;
    std::function<void()> hideLoader;
    std::function<void()> goBack;
    /// The backend would not take the promo code with that objectId.
    std::function<void(const std::string&)> setCodeAside;
    /// The backend would not take the completion time or the schedule.
    std::function<void()> askForTime;
    /// The backend has given back the code of an order that it removed.
    std::function<void()> readCodesAgain;
};

/// One confirmed order on its way: the request, the backend's refusals, the online payment with its follow-up, and the
/// road to the next screen. It belongs to the app and runs to its end whatever becomes of the checkout.
///
/// An order goes under an id that is made when the customer confirms and kept with its basket until an answer comes: a
/// confirmation of that basket after a lost answer sends the order again under that id, and the backend places it once.
class OrderSubmission : public std::enable_shared_from_this<OrderSubmission> {
public:
    static void start(App& app, StorePtr store, OrderForm form, SubmissionHooks screen);

private:
    using Step = void (OrderSubmission::*)();

    OrderSubmission(App& app, StorePtr store, OrderForm form, SubmissionHooks screen);

    void send();
    void onPlaced(const PlacedOrder& order);
    void onRefused(const Refusal& refusal);
    void lookForOrder();
    void onOrderLookedFor(const std::optional<PlacedOrder>& order);
    void warnOfDoubt();
    void onClosedStore();
    void onNoCourier();
    void onMissingProduct();
    void returnToStore();

    void pay();
    void awaitPayment();
    void readPayment();
    void onPaymentStatus(OrderStatus status);
    void onOrderRemoved();
    void deleteUnpaidOrder();
    void onPaymentUnknown();
    void leaveInDoubt();

    void finish();
    void showOrders();
    void dropMenu();
    void alert(std::string title, std::string message, Step onClosed = nullptr);

    /// A step as a callback, which keeps the submission alive.
    template <class... Arguments>
    [[nodiscard]] std::function<void(Arguments...)> later(void (OrderSubmission::*step)(Arguments...))
    {
        return std::bind_front(step, shared_from_this());
    }

    App& app_;
    StorePtr store_;
    OrderForm form_;
    SubmissionHooks screen_;
    PlacedOrder placed_;
};

} // namespace fuvo::checkout
