#pragma once

#include <any>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/start_up/running_app.h"
#include "app/tests/support/fake_backend.h"
#include "app_framework/engine/fragment_container.h"
#include "platform/testing/test_platform.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace std::chrono_literals;

/// The whole app on a test phone. Script `backend`, `open` a scene or `launch` as a customer does, and act through
/// `phone`. Nothing runs until the first of `launch`, `open` and `app`, so `settings` and the device can be prepared.
class TestApp : public testing::Test {
protected:
    explicit TestApp(platform::DeviceKind kind = platform::DeviceKind::android,
                     platform::Environment environment = platform::Environment::device);
    explicit TestApp(platform::SystemInfo info);
    ~TestApp() override;

    platform::TestPlatform device;
    platform::Driver& phone;
    FakeBackend backend;
    Config settings; ///< Those of config.example.json; read at every launch.
    /// The crash reporter keeps the app running after an error, so the test fails on one unless it sets this.
    bool expectsCrash = false;

    /// Starts at the first scene.
    void launch();
    /// Starts on an empty scene that does nothing, with an empty history.
    void launchIdle();
    /// Files, credentials, scripted answers and the wall clock stay for the next launch.
    void quit();
    void relaunch();

    /// These launch the app idle when it is not running.
    App& app();
    ui_framework::Ui& ui() { return app().ui; }

    /// Goes to a scene without a transition and lets scripted answers arrive.
    void open(const std::string& scene, std::any params = {});
    /// The same with a stand-in for `opener` behind it in the history, to test the way back.
    void openFrom(const std::string& opener, const std::string& scene, std::any params = {});
    /// Loads a fragment and puts it over the current scene.
    app_framework::FragmentContainer& openFragment(const std::string& name,
                                                   app_framework::FragmentOptions options = {});

    /// Replaces a scene by an empty one, so that a test can end where the screen under test leads.
    void standIn(const std::string& scene);
    /// The customer has saved the address Długa 5 in Kraków, with a phone and a name, and looks for restaurants.
    void knowTheCustomersAddress();
    /// What the stand-in that was opened last was given; nothing when that was not a `Params`.
    template <class Params>
    [[nodiscard]] std::optional<Params> standInParams() const
    {
        const auto* params = std::any_cast<Params>(&standInParams_);
        return params ? std::optional{*params} : std::nullopt;
    }

    [[nodiscard]] std::string currentScene() { return app().getActiveModuleName().scene; }
    /// Lets time pass until the app goes to the scene, and then until its transition is over. Throws if it never does.
    void expectScene(const std::string& scene);
    /// Lets a running transition end and the scene that it left be destroyed.
    void settle();
    /// Whether a loader is turning.
    [[nodiscard]] bool showsLoader();
    /// The text that asks the customer to try again.
    [[nodiscard]] std::string failureToast() { return app().strings.getKey("toast_error_tryagain"); }

private:
    std::any standInParams_;
    platform::Lifetime crashWatch_;
    std::optional<RunningApp> running_;
};

} // namespace fuvo
