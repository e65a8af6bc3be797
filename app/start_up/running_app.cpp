#include "app/start_up/running_app.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include "app/app.h"
#include "app/data/custom_api/custom_api.h"
#include "app/start_up/order_refresh.h"
#include "app/start_up/screen_registry.h"
#include "app/start_up/theme.h"
#include "platform/core/event_loop.h"
#include "platform/display/stage.h"
#include "platform/services/push_client.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/toast.h"

namespace fuvo {

namespace {

/// What must stand before the app object is built. The crash reporter is here so that it outlives an app object that
/// fails to build: the app object starts it before its modules load, and it reports one that fails to.
struct Groundwork {
    Groundwork(platform::Platform& platform, const Config& settings)
        : print(platform.system, platform.info),
          ui(platform),
          backend(platform.http, settings.api),
          error_logger(platform, print)
    {
        print.restart(settings.debug);
        for (const std::string& secret : {settings.api.applicationId, settings.api.restApiKey,
                                          settings.geocoding.apiKey, settings.files_pass_phrase, settings.crypt_key})
            print.hide(secret);

        ui.print.setOutput(std::ref(print));
        initToolkit(ui);
        ui.helper.cryptKey = settings.crypt_key;
    }

    app_framework::Printer print;
    ui_framework::Ui ui;
    BackendConnection backend;
    ErrorLogger error_logger;
};

/// Nobody must take a development or debug build for the real app.
void showBuildNotices(ui_framework::Ui& ui, const Config& config)
{
    const auto show = [&ui](std::string text, std::optional<double> y) {
        ui.newToast({.config = {.y = y, .color = platform::Color{1, 0, 0}},
                     .label = {.text = std::move(text), .color = platform::white}});
    };
    if (!config.production)
        show("!!! DEVELOPMENT !!!", ui.screen.contentHeight - ui.screen.toPx(100));
    if (config.debug)
        show("DEBUG", std::nullopt);
}

void startPush(App& app, OrderRefresh& refresh)
{
    const Config::Push& push = app.config.push;
    app.push.init({push.host, push.applicationId, push.senderNumber}, app.lifetime,
                  [&refresh](const platform::PushNotification&) { refresh.DidReceiveRemoteNotification(); });
    app.push.clearNotifications();
}

void listenToDirector(App& app, OrderRefresh& refresh)
{
    app.addStatusListener([&app](const std::string& status, const std::string& name) {
        app.error_logger.log("scene manager", status);
        app.services.analytics.setCurrentScreen(name, "screen");
    });
    app.setOnSystemEventCallback([&refresh](app_framework::SystemEvent event) {
        if (event == app_framework::SystemEvent::resume)
            refresh.onResume();
    });
}

} // namespace

struct RunningApp::Parts {
    Parts(platform::Platform& platform, const Config& settings) : groundwork(platform, settings) {}

    void start(Config settings)
    {
        App& app = this->app.emplace(groundwork.ui, groundwork.print, std::move(settings), groundwork.backend,
                                     groundwork.error_logger);
        OrderRefresh& refresh = orderRefresh.emplace(app.platform.loop, app.orders);
        app.print.hide(app.save_data.get(saved::deviceId));
        app.print.hide(app.save_data.get(saved::deviceIdCrypto));
        startPush(app, refresh);
        showBuildNotices(app.ui, app.config);
        listenToDirector(app, refresh);
        styleWidgets(app.ui);
        app.api.setUp(loadCustomApi(app));
        registerScreens(app);

        // An event of its own, so that the crash reporter hears of a first screen that fails.
        app.platform.loop.dispatch([&app] { app.goTo("splash", {.effect = app_framework::Effect::none}); });
    }

    Groundwork groundwork;
    std::optional<App> app; ///< Absent when a module failed to load.
    std::optional<OrderRefresh> orderRefresh;
};

RunningApp::RunningApp(platform::Platform& platform, Config settings)
    : parts_(std::make_unique<Parts>(platform, settings))
{
    // An event, so that what fails on the way reaches the crash reporter, and the app ends only once it has told.
    platform.loop.dispatch([this, &settings] { parts_->start(std::move(settings)); });
}

RunningApp::~RunningApp()
{
    if (!parts_->app)
        return;
    // Screens and widgets refer to the services, so they go first.
    parts_->app->lifetime.end();
    parts_->app->platform.stage.clear();
}

App& RunningApp::app()
{
    if (!parts_->app)
        throw std::logic_error("The app did not start");
    return *parts_->app;
}

std::string RunningApp::currentScene() const
{
    return parts_->app ? parts_->app->getActiveModuleName().scene : "";
}

bool RunningApp::isInputFree() const
{
    return !parts_->app || parts_->app->isInputFree();
}

} // namespace fuvo
