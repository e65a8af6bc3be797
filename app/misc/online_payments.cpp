/*
 * Fetches the payment address of a placed order, shows it as a page on the root of the stage and
 * follows the addresses that the page reports. An address that signals success or failure leads to
 * finish, while one that signals progress starts a timed wait in awaitOutcome. The isInProgress_
 * flag keeps close and the page's abort from removing the page during that wait.
 */
#include "app/misc/online_payments.h"

#include <utility>

#include "app/data/requests/orders.h"
#include "app/misc/payment_page.h"
#include "app/misc/payment_signal.h"
#include "app_framework/data/api.h"
#include "platform/display/stage.h"
#include "platform/display/system_ui.h"
#include "platform/platform.h"
#include "ui_framework/ui.h"

namespace fuvo {

OnlinePayments::OnlinePayments(app_framework::Api& api, ui_framework::Ui& ui, const Config::Payment& settings)
    : api_(api), ui_(ui), settings_(settings)
{
}

void OnlinePayments::pay(platform::Owner owner, Payment payment)
{
    const std::function<void()> onFail = owner.guard(payment.onFail);
    // The order's objectId is copied here, before the query below moves it out of the payment.
    const auto onAddress = [this, onFail, onDone = owner.guard(payment.onDone),
                            orderObjectId = payment.orderObjectId](const CloudStatusResult& answer) {
        // The message carries the page's address, so an empty one is handled as a failed request.
        if (answer.message.empty())
            onFail();
        else
            open(answer.message, orderObjectId, onDone);
    };
    api_.get(requests::getPaymentUrl, lifetime_,
             {.tag = "getPaymentUrl",
              .query = {.storeUserObjectId = std::move(payment.storeUserObjectId),
                        .description = std::move(payment.orderId),
                        .crc = std::move(payment.orderObjectId)},
              .onSuccess = onAddress,
              .onError = onFail,
              .onAbandoned = onFail});
}

std::optional<std::string> OnlinePayments::close()
{
    if (isInProgress_)
        return std::nullopt;

    // A final address can arrive while awaitOutcome still waits. Its timer must end here, or it
    // could finish a page opened later.
    waits_.renew();
    ui_.platform.systemUi.setActivityIndicator(false);
    // The list is emptied before the pages close, so a call that comes back here meanwhile finds
    // nothing left to close.
    const std::vector<OpenPage> closed = std::exchange(pages_, {});
    for (const OpenPage& open : closed) {
        if (open.page)
            open.page->close();
    }
    if (closed.empty())
        return std::nullopt;
    return closed.front().orderObjectId;
}

void OnlinePayments::open(const std::string& url, std::string orderObjectId, const Done& onDone)
{
    isInProgress_ = false;
    const auto abort = [this, onDone] {
        if (!isInProgress_)
            finish(false, onDone);
    };
    auto& page = ui_.platform.stage.root().add<PaymentPage>(
        ui_, {.url = url, .onUrl = [this, onDone](const std::string& next) { onUrl(next, onDone); }, .onAbort = abort});
    pages_.push_back({page, std::move(orderObjectId)});
}

void OnlinePayments::onUrl(const std::string& url, const Done& onDone)
{
    const PaymentSignal signal = readPaymentSignal(url, settings_);
    if (signal == PaymentSignal::inProgress)
        awaitOutcome(onDone);
    else if (signal != PaymentSignal::none)
        finish(signal == PaymentSignal::success, onDone);
}

void OnlinePayments::awaitOutcome(const Done& onDone)
{
    isInProgress_ = true;
    ui_.platform.systemUi.setActivityIndicator(true);
    // When no final address comes within the wait, the payment is reported as seemingly paid.
    ui_.platform.loop.after(settings_.in_progress_wait, waits_, [this, onDone] { finish(true, onDone); });
}

// `onDone` is a copy, because closing ends the listener or timer that held it.
void OnlinePayments::finish(bool seemsPaid, Done onDone)
{
    // Cleared first, because close refuses while the flag is set. It answers nothing when no page
    // is open, so a late signal then calls nobody.
    isInProgress_ = false;
    if (close())
        onDone(seemsPaid);
}

} // namespace fuvo
