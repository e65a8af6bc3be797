#include "app/scenes/login/login.h"

#include <utility>

#include "app/data/requests/account.h"
#include "platform/core/event_loop.h"
#include "platform/core/utf8.h"

namespace fuvo {

namespace {

constexpr auto nextScene = "start_section";
constexpr auto retryDelay = 20ms;

/// The answer may come during a transition or under another screen's lock, when navigation would be refused.
void leadOn(App& app)
{
    if (app.isInputFree()) {
        app.removeFromHistory();
        app.goTo(nextScene);
    } else if (app.getActiveModuleName().scene != nextScene) {
        app.platform.loop.after(retryDelay, app.lifetime, [&app] { leadOn(app); });
    }
}

} // namespace

void LoginScene::onCreate()
{
    // Only the way back from the password reset finds it: the login opened anew starts empty.
    view_.setEmail(std::exchange(app.remembered<Memory>().email, {}));
}

void LoginScene::passwordReset(std::string typedEmail)
{
    app.remembered<Memory>().email = std::move(typedEmail);
    app.goTo("password_reset");
}

void LoginScene::login(const std::string& username, const std::string& password)
{
    // A second login while one runs would sign in twice and, on a new install, create the device twice.
    if (isLoggingIn_)
        return;
    isLoggingIn_ = true;
    const auto stopWaiting = lifetime.guard([this] {
        isLoggingIn_ = false;
        view_.hideLoader();
    });
    const auto enter = [&app = app, stopWaiting] {
        stopWaiting();
        // The answer may come on the password reset, and the login screen that opens next is a new one.
        app.remembered<Memory>().email.clear();
        app.promo_codes.refresh(true);
        leadOn(app);
    };
    const auto giveUp = lifetime.guard([this, stopWaiting](const LoginError& error) {
        stopWaiting();
        if (!error.isCustomerTold)
            showFailureToast();
    });
    view_.showLoader();
    app.api.get(requests::login, app.lifetime,
                {.tag = "login",
                 .query = {.username = platform::utf8::lower(username), .password = password, .isTyped = true},
                 .onSuccess = enter,
                 .onError = giveUp,
                 .onAbandoned = [stopWaiting] { stopWaiting(); }});
}

} // namespace fuvo
