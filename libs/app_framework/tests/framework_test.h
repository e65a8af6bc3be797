/*
 * Builds a complete framework on a simulated device, as a base for the tests of requests,
 * navigation and page frames.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app_framework/framework.h"
#include "platform/testing/test_platform.h"
#include "ui_framework/ui.h"

namespace app_framework {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

/// The framework on a test phone, with no scenes and no requests.
class FrameworkTest : public testing::Test {
protected:
    explicit FrameworkTest(platform::DeviceKind kind = platform::DeviceKind::android, std::string os = {},
                           FrameworkOptions::Enable enable = {})
        : device(kind),
          app(initialised(ui), print, {.os = std::move(os), .enable = enable, .passPhrase = "correcthorse"})
    {
    }

    [[nodiscard]] const std::vector<std::string>& log() { return device.system().logLines; }

    // Members are built in this order and destroyed in reverse. Each one uses those above it, so
    // moving a line would hand out something not yet built.
    platform::TestPlatform device;
    platform::Driver& phone = device.driver();
    Printer print{device.system(), device.platform().info};
    ui_framework::Ui ui{device.platform()};
    Framework app;

private:
    // Runs while app is being constructed, because a Framework with optional components throws
    // when the toolkit is not initialised.
    static ui_framework::Ui& initialised(ui_framework::Ui& toolkit)
    {
        using enum ui_framework::Widget;
        toolkit.init({.enable = {scrollView, loader, tile, sideMenu}});
        return toolkit;
    }
};

} // namespace app_framework
