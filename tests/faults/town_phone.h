#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/tests/support/test_app.h"
#include "tests/faults/mishap.h"
#include "tests/faults/stand_in_backend.h"

namespace fuvo {

/// A new phone in the stand-in's town, with the app installed but not launched. A test may make any number of them.
class TownPhone final : public TestApp {
public:
    struct Delivery {
        Mishap mishap = Mishap::none;
        platform::Milliseconds latency{1};
    };

    explicit TownPhone(platform::DeviceKind kind = platform::DeviceKind::android);

    using TestApp::app;
    using TestApp::currentScene;
    using TestApp::device;
    using TestApp::launch;
    using TestApp::phone;
    using TestApp::quit;
    using TestApp::relaunch;
    using TestApp::settings;

    StandInBackend town{device.clock()};
    /// Asked once for every request, pictures included.
    std::function<Delivery(const platform::HttpRequest&)> network = [](const auto&) { return Delivery{}; };

    /// Lets time pass until the app awaits nothing but the customer. Throws when it stays locked or behind a loader.
    void comeToRest();

    [[nodiscard]] bool showsPaymentPage();
    /// Pays on the open payment page, which then leads to `marker`.
    void pay(const std::string& marker);

    /// The scene and the visible texts, to word a failure.
    [[nodiscard]] std::string describeScreen();

private:
    void TestBody() override {}

    /// What keeps the customer waiting; empty when nothing does.
    [[nodiscard]] std::string_view obstacle();

    platform::Random spoiler_;
};

} // namespace fuvo
