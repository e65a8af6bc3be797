/*
 * Makes sure there is a logged-in account before the customer goes on to choose a location. START
 * either goes straight on, repeats the saved login, or registers a device account and logs in with
 * it. Both login routes meet in logIn, and success leads to goOn.
 */
#include "app/scenes/start_search_type/start_search_type.h"

#include "app/data/screen_params/start.h"
#include "app/misc/saved_login.h"
#include "platform/platform.h"
#include "platform/services/system.h"

namespace fuvo {

void StartSearchTypeScene::onAndroidBackButtonPressed()
{
    app.platform.system.quit();
}

void StartSearchTypeScene::setLocation()
{
    const std::optional<LoginQuery> login = savedLogin(app.save_data);
    // A login is saved as soon as its password is accepted, but has succeeded only once it has its device record.
    if (login && app.temp_data.has(temp::deviceObjectId))
        return goOn();

    // Shown only when a request follows. Each outcome of logIn hides it again, so registration
    // needn't.
    view_.showLoader();
    if (login)
        logIn(*login);
    else
        registerDeviceAccount();
}

void StartSearchTypeScene::loginTouched()
{
    app.goTo("login");
}

void StartSearchTypeScene::registerDeviceAccount()
{
    const std::string deviceId = app.save_data.get(saved::deviceId);
    // Built from the device id alone, so the same id gives the same account: "abc" becomes "abc@"
    // plus the configured domain.
    const LoginQuery account{.username = deviceId + "@" + config.device_account_mail_domain, .password = deviceId};

    // After a reinstall the account exists already, so the login follows a refusal too.
    const auto enter = [this, account] { logIn(account); };
    // Even a failed connection leads on to logIn, so the customer sees one failure toast at most,
    // from the login.
    app.api.get(requests::registerUser, untilLeft,
                {.tag = "register",
                 .query = {account.username, account.password},
                 .onSuccess = enter,
                 .onError = enter,
                 .onAbandoned = enter});
}

void StartSearchTypeScene::logIn(const LoginQuery& login)
{
    // The login is saved only here, after the server has accepted it.
    const auto enter = [this, login] {
        saveLogin(app.save_data, login);
        view_.hideLoader();
        goOn();
    };
    const auto giveUp = [this] {
        view_.hideLoader();
        showFailureToast();
    };
    const auto stopWaiting = [this] { view_.hideLoader(); };
    app.api.get(requests::login, untilLeft,
                {.tag = "login", .query = login, .onSuccess = enter, .onError = giveUp, .onAbandoned = stopWaiting});
}

void StartSearchTypeScene::goOn()
{
    // The target is handed on: the section screen opens my_location after a choice, which then
    // gets "category" as its own target. Without sections, my_location comes first and gets
    // "home".
    if (app.temp_data.get(temp::featureSections))
        app.goTo("start_section", {.params = StartSectionParams{.goTo = "my_location"}});
    else
        app.goTo("my_location", {.params = MyLocationParams{.goTo = "home"}});
}

} // namespace fuvo
