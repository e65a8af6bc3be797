#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/testing/fakes.h"
#include "platform/testing/scratch_directory.h"
#include "tests/journeys/local_backend.h"
#include "tools/drive/driven_app.h"

namespace fuvo {

/// A customer with a new phone, using the real app against the local backend over real HTTP. The app's waits pass ten
/// times as fast while it expects no answer. An unhandled error fails the test.
class Journey : public testing::Test {
protected:
    /// Starts the app, first quitting it if it runs. Its files, password and device id stay from launch to launch.
    void launch();
    void quit();

    /// Removes the app's files, but not what the phone itself keeps: the device id and the credentials.
    void uninstall();

    [[nodiscard]] platform::Driver& phone() { return host().driver(); }
    [[nodiscard]] platform::HeadlessHost& host() { return host_.value(); }
    [[nodiscard]] App& app() { return app_.value().app(); }
    void expectScene(std::string_view name) { app_.value().expectScene(name); }

    /// Waits until no request of the app is in flight.
    void settle();

    /// A failed journey leaves a screenshot in the working directory.
    void TearDown() override;

    LocalBackend backend;

    /// These three take effect at the next launch.
    Config settings = backend.settings();
    platform::DeviceKind device = platform::DeviceKind::android;
    platform::Environment environment = platform::Environment::device;

private:
    platform::ScratchDirectory data_;
    platform::MemoryCredentials credentials_;
    platform::Lifetime lifetime_;
    std::optional<platform::HeadlessHost> host_;
    std::optional<DrivenApp> app_;
};

} // namespace fuvo
