#pragma once

#include "platform/driver/driver.h"
#include "platform/platform.h"
#include "platform/services/system_info.h"

namespace platform {

/// A phone for tests: a hand-driven clock, scripted HTTP, a recording system and temporary directories, with the real
/// tree, fonts and painter. An error that nobody handles is rethrown into the test.
class TestPlatform {
public:
    explicit TestPlatform(DeviceKind kind = DeviceKind::android, Environment environment = Environment::device);
    explicit TestPlatform(SystemInfo info);

    [[nodiscard]] Platform& platform();
    [[nodiscard]] Driver& driver();
};

} // namespace platform
