/*
 * Wraps the callbacks of a request into completions that sort good replies from failures, and
 * holds the shared reactions to known errors. Each family of completions goes through route and
 * differs in how it looks up a failure and what it passes on. handleError finds the reaction by
 * name or code in one table and reports whether the customer has been told, so that the caller
 * need not say it again. The session error is the one reaction that changes the app's state: it
 * drops the token and leads back to the splash screen.
 */
#include "app/data/custom_api/request_layer.h"

#include "app/app.h"
#include "app/data/records/encoders.h"
#include "platform/core/event_loop.h"
#include "platform/display/system_ui.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/toast.h"

namespace fuvo::custom_api {
namespace {

// Compared with the status inside a function's result, not with the HTTP status.
constexpr int goodStatus = 200;
constexpr std::chrono::milliseconds splashDelay{500};

std::string codeOf(const BackendReply& reply)
{
    // A reply without a code gives empty text, which matches no entry of the table.
    return reply.code() ? std::to_string(*reply.code()) : "";
}

/// What the families have in common: they differ in how they treat a failure.
Completion route(BodyHandler onBody, Completion onFailure)
{
    return [onBody = std::move(onBody), onFailure = std::move(onFailure)](const BackendReply& reply) {
        if (reply.isSuccess())
            onBody(reply.body());
        else
            onFailure(reply);
    };
}

} // namespace

RequestLayer::RequestLayer(App& owner)
    : app(owner),
      parse(owner.backend, owner.platform.loop),
      errorHandlers_{
          {"101", {.tellsCustomer = false, .run = [] {}}},
          {"107", {.run = [this] { showToast("Niedozwolone zapytanie"); }}},
          {"200", {.run = [this] { showWrongLogin(); }}},
          {"202", {.tellsCustomer = false, .run = [] {}}},
          {"209", {.run = [this] { returnToSplash(); }}},
          {"too_many_orders",
           {.run =
                [this] {
                    showWarning("Masz zbyt wiele aktywnych zmówień w tym lokalu. "
                                "Musisz odebrać już zamówione zanim zamówisz kolejne.");
                }}},
          {"too_many_codes_generated", {.run = [this] { showWarning("Zbyt wiele prób na ten sam numer telefonu."); }}},
          {"network", {.run = [this] { showToast("Problem z internetem. Upewnij się że masz internet."); }}},
      }
{
}

Completion RequestLayer::plain(Failure failure, BodyHandler onBody)
{
    return route(std::move(onBody),
                 [this, failure](const BackendReply& reply) { failure.end(handleError(codeOf(reply))); });
}

Completion RequestLayer::namedError(Failure failure, BodyHandler onBody)
{
    return route(std::move(onBody), [this, failure](const BackendReply& reply) {
        // The name goes first and the code is the fallback: "too_many_orders" shows its warning,
        // while an unlisted text with code 209 still leads to the splash screen.
        const bool isTold = handleError(errorHandlers_.contains(reply.error()) ? reply.error() : codeOf(reply));
        failure.end(isTold, {reply.error()});
    });
}

Completion RequestLayer::codedError(Failure failure, BodyHandler onBody)
{
    return route(std::move(onBody),
                 [this, failure](const BackendReply& reply) { failure.end(handleError(codeOf(reply))); });
}

Completion RequestLayer::account(Failure failure, BodyHandler onBody)
{
    return route(std::move(onBody), [this, failure](const BackendReply& reply) {
        // The general toast is for failures without a code, such as a lost connection. onError
        // runs in either case, whether or not a handler has spoken.
        if (reply.code())
            handleError(codeOf(reply));
        else
            showToast("Error, try again!");
        failure.onError();
    });
}

Completion RequestLayer::status(Failure failure, app_framework::Callback<CloudStatusResult> onResult)
{
    // There are two gates: the reply must be a success, and then its result must carry a status of
    // 200. A failure at the second one reaches onError without a look at the table.
    return anyStatus(failure, [failure, onResult](JsonReader body) {
        if (const auto result = body["result"].as<CloudStatusResult>(); result.status == goodStatus)
            onResult(result);
        else
            failure.onError();
    });
}

Completion RequestLayer::anyStatus(Failure failure, BodyHandler onBody)
{
    // Looks up the error's text alone and not its code, unlike namedError.
    return route(std::move(onBody),
                 [this, failure](const BackendReply& reply) { failure.end(handleError(reply.error())); });
}

Completion RequestLayer::silent(Failure failure, BodyHandler onBody)
{
    // Passes the table by, so even an ended session causes no toast and no navigation here.
    return route(std::move(onBody), [failure](const BackendReply& reply) { failure.onError({reply.error()}); });
}

bool RequestLayer::handleError(const std::string& nameOrCode)
{
    const auto handler = errorHandlers_.find(nameOrCode);
    // False has two meanings for the caller: the error is unknown, or its handler said nothing.
    if (handler == errorHandlers_.end())
        return false;
    handler->second.run();
    return handler->second.tellsCustomer;
}

void RequestLayer::showToast(std::string text) const
{
    app.ui.newToast({.label = {.text = std::move(text)}});
}

void RequestLayer::showWrongLogin() const
{
    showToast("Zły login lub hasło");
}

void RequestLayer::showAlert(std::string title, std::string message, std::string button,
                             app_framework::Callback<NoResult> onClosed) const
{
    app.platform.systemUi.showAlert(lifetime, {.title = std::move(title),
                                               .message = std::move(message),
                                               .buttons = {std::move(button)},
                                               .onAnswer = [onClosed](int) { onClosed(); }});
}

long long RequestLayer::unixNow() const
{
    return unixSeconds(app.platform.clock.now());
}

Json RequestLayer::activeNow() const
{
    // Both bounds are exclusive: an entry from 100 to 200 is active at 150, but not at 100 or at
    // 200.
    return {{"isActive", true}, {"startDate", lessThan(unixNow())}, {"expirationDate", greaterThan(unixNow())}};
}

void RequestLayer::showWarning(std::string text) const
{
    app.ui.newToast({.config = {.y = app.ui.screen.contentHeight / 2, .color = app.ui.colors.red},
                     .label = {.text = std::move(text), .color = platform::white}});
}

/// The splash screen logs in again with the saved login.
void RequestLayer::returnToSplash()
{
    // The token goes first, so that no later step works with a session that the backend has
    // refused.
    app.backend.forgetSessionToken();
    app.removeFromHistory();
    showToast(app.strings.getKey("message_nodata_title"));
    // Several requests may fail together when a session ends; the running timer then serves them
    // all, and the splash screen is opened once.
    if (splashTimer_.isActive())
        return;
    // A transition or a lock would refuse the navigation and leave the customer with no session and no way back.
    splashTimer_ = app.platform.loop.every(splashDelay, lifetime, [this] {
        if (!app.isInputFree())
            return;
        // The timer repeats until input is free, so it must be stopped before navigating, or it
        // would open the splash screen again.
        splashTimer_.cancel();
        app.goTo("splash");
    });
}

} // namespace fuvo::custom_api
