#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/misc/collaborators.h"
#include "app/misc/order_counts.h"
#include "app/misc/publisher.h"
#include "platform/core/color.h"

namespace fuvo {

/// Keeps count of the customer's active orders, and tells its subscribers after every recount.
class Orders : public Publisher<> {
public:
    struct Callbacks {
        std::function<void(const OrderList&)> onSuccess;
        std::function<void()> onError;
        std::function<void()> onAbandoned; ///< The API layer dealt with the failure itself.
    };

    struct StatusUiOptions {
        std::optional<platform::Color> textColor;
    };

    Orders(app_framework::Api& api, app_framework::Director& director, ui_framework::Ui& ui);

    /// Refreshes now, and from now on whenever a minute has passed without a refresh.
    void init();
    /// Refreshes, which puts off the next refresh by the timer.
    void update();

    /// Recounts from the request "getActiveOrders", which runs under the tag of the same name.
    void getActiveOrders();
    void getActiveOrders(platform::Owner owner, Callbacks callbacks);

    void updateUi() { publish(); }

    /// Answers an offer to look at the orders: its first choice leads to the order list from wherever the customer is.
    void onOfferAnswered(int choice);

    /// The header button that opens the order list and shows the counts as coloured dots.
    platform::Group& newStatusUi(platform::Group& parent, std::string tag, const StatusUiOptions& options = {});

    void forgetCustomer();

private:
    app_framework::Api& api_;
    app_framework::Director& director_;
    ui_framework::Ui& ui_;
    OrderCounts counts_;
    Timestamp lastRefresh_{};
    platform::Handle timer_;
    platform::Lifetime answers_;
    platform::Lifetime lifetime_;
};

} // namespace fuvo
