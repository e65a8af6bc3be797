#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config/config.h"
#include "app/misc/collaborators.h"
#include "platform/core/ref.h"

namespace fuvo {

class PaymentPage;

/// Shows the payment page of a placed order above everything else, and reports when it ends. What the page says only
/// decides when it closes: whether the order is paid has to be read from the order's status.
class OnlinePayments {
public:
    struct Payment {
        std::string storeUserObjectId;
        std::string orderObjectId;
        std::string orderId; ///< The order's code.
        std::function<void(bool seemsPaid)> onDone;
        std::function<void()> onFail; ///< There was no page to show.
    };

    OnlinePayments(app_framework::Api& api, ui_framework::Ui& ui, const Config::Payment& settings);

    /// `owner` owns the two callbacks; the page does not depend on it.
    void pay(platform::Owner owner, Payment payment);

    /// Removes the page, calling nobody back, and answers its order's objectId. Answers nothing when no page is open,
    /// or while the payment is being carried out, when the page stays.
    std::optional<std::string> close();

    [[nodiscard]] bool isOpen() const { return !pages_.empty(); }

private:
    using Done = std::function<void(bool)>;

    struct OpenPage {
        platform::Ref<PaymentPage> page;
        std::string orderObjectId;
    };

    void open(const std::string& url, std::string orderObjectId, const Done& onDone);
    void onUrl(const std::string& url, const Done& onDone);
    void awaitOutcome(const Done& onDone);
    void finish(bool seemsPaid, Done onDone);

    app_framework::Api& api_;
    ui_framework::Ui& ui_;
    const Config::Payment& settings_;
    std::vector<OpenPage> pages_;
    bool isInProgress_ = false;
    platform::Lifetime waits_;
    platform::Lifetime lifetime_;
};

} // namespace fuvo
