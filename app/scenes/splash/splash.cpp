/*
 * Runs the start-up checks as a chain in which each step calls the next: brand pause,
 * configuration, push ids, login, first screen. Timers and requests of the chain belong to
 * waiting_, so renewing or ending it stops whatever is pending. A failed configuration request
 * doesn't break the chain, but maintenance or a forced update leaves it for another screen.
 * Resuming the app starts the chain from the beginning.
 */
#include "app/scenes/splash/splash.h"

#include "app/data/requests/account.h"
#include "app/data/screen_params/start.h"
#include "app/data/screen_params/store.h"
#include "app/misc/saved_login.h"
#include "platform/core/event_loop.h"
#include "platform/platform.h"
#include "platform/services/push_client.h"
#include "platform/services/system.h"
#include "platform/services/system_info.h"

namespace fuvo {

namespace {

constexpr auto brandTime = 1s;
constexpr auto longestPushWait = 5s;

} // namespace

void SplashScene::onCreate()
{
    // Ties waiting_ to the stay on this screen: once the scene is left, no pending step may
    // navigate again.
    platform::Owner{untilLeft}.onEnd(lifetime.guard([this] { waiting_.end(); }));
    view_.showLoader();
    startChecks();
}

void SplashScene::onResume()
{
    // Both requests are cancelled before startChecks renews waiting_, so the old round is given up
    // before the new one begins.
    app.api.cancel("getConfig");
    app.api.cancel("login");
    startChecks();
}

void SplashScene::onAndroidBackButtonPressed()
{
    app.platform.system.quit();
}

void SplashScene::startChecks()
{
    // Drops the timer of an earlier round, so that two calls in a row still lead to one chain.
    waiting_.renew();
    app.platform.loop.after(brandTime, waiting_, [this] { checkConfiguration(); });
}

void SplashScene::checkConfiguration()
{
    // Skips the maintenance and update checks along with the request.
    if (params<SplashParams>().ignor_config)
        return waitForPushIds();

    const auto goOn = [this] { waitForPushIds(); };
    app.api.get(requests::getConfig, waiting_,
                {.tag = "getConfig",
                 .onSuccess = [this](const RemoteConfig& remote) { follow(remote); },
                 .onError = goOn,
                 .onAbandoned = goOn});
}

void SplashScene::follow(const RemoteConfig& remote)
{
    const std::optional<MinimumAppVersion>& minimum = remote.app_version_user;
    const bool hasUpdate = minimum && isOutdated(*minimum);

    // Maintenance wins over an update: with both set, only the maintenance screen opens. Neither
    // of these two branches goes on to the login.
    if (remote.maintenance) {
        app.goTo("maintenance", {.params = MaintenanceParams{remote.maintenance_info}});
    } else if (hasUpdate && minimum->force) {
        app.goTo("force_update", {.params = ForceUpdateParams{*minimum}});
    } else {
        // An optional update doesn't hold up the start; the checks go on while the offer shows.
        waitForPushIds();
        if (hasUpdate) {
            view_.offerUpdate(minimum->description, [&app = app] {
                app.platform.system.showStorePage(
                    {.androidAppPackageName = app.config.androidAppPackageName, .iOSAppId = app.config.iOSAppId});
            });
        }
    }
}

bool SplashScene::isOutdated(const MinimumAppVersion& minimum) const
{
    const std::string& oldest = app.deviceUtil.isIos ? minimum.ios : minimum.android;
    // Only a strictly lower version is outdated: with 2.4.0 as the oldest, 2.3.0 is and 2.4.0 is
    // not.
    return ui_framework::Helper::compareVersions(app.deviceUtil.appVersion, oldest) ==
           ui_framework::VersionOrder::isLower;
}

void SplashScene::waitForPushIds()
{
    if (app.platform.info.environment != platform::Environment::device)
        return logIn();

    // The push service may never answer. Whichever comes first silences the other.
    const auto goOn = [this] {
        waiting_.renew();
        logIn();
    };
    // The timer is set before the ids are asked for. If they came at once, goOn would still find
    // the timer and drop it; set afterwards, it would log in a second time.
    app.platform.loop.after(longestPushWait, waiting_, goOn);
    app.platform.push.getIds(waiting_, [this, goOn](const platform::PushIds& ids) {
        storePushIds(ids);
        goOn();
    });
}

void SplashScene::storePushIds(const platform::PushIds& ids)
{
    app.temp_data.set(temp::oneSignalPushId, ids.pushId);
    // Ids without a token are taken as a refusal of push messages. When the wait runs out instead,
    // nothing is stored and no warning shows.
    if (ids.pushToken)
        app.temp_data.set(temp::pushToken, *ids.pushToken);
    else
        view_.warnOfRefusedPush();
}

void SplashScene::logIn()
{
    const std::optional<LoginQuery> login = savedLogin(app.save_data);
    if (!login) {
        app.goTo("start_search_type");
        return;
    }

    const auto enter = [this, login] {
        app.promo_codes.refresh();
        saveLogin(app.save_data, *login);
        view_.hideLoader();
        openFirstScreen();
    };
    // The customer stays on this screen after a failed login, and the next onResume tries again.
    const auto giveUp = [this] {
        view_.hideLoader();
        showFailureToast();
    };
    const auto stopWaiting = [this] { view_.hideLoader(); };
    app.api.get(requests::login, waiting_,
                {.tag = "login", .query = *login, .onSuccess = enter, .onError = giveUp, .onAbandoned = stopWaiting});
}

void SplashScene::openFirstScreen()
{
    const bool hasAddress = app.temp_data.get(temp::primaryDeliveryAddress).location().has_value();
    const std::string& defaultStore = app.services.user_preferences.get(preferences::default_store_object_id);

    // With an address, the main app opens its sections or home, and an app in another state opens
    // its default store. Without an address, or without a default store in that other state, the
    // search start opens.
    if (hasAddress && config.app.state == AppState::fuvo)
        app.goTo(app.temp_data.get(temp::featureSections) ? "start_section" : "home");
    else if (hasAddress && !defaultStore.empty())
        app.goTo("store", {.params = StoreParams{.store_object_id = defaultStore}});
    else
        app.goTo("start_search_type");
}

} // namespace fuvo
