#pragma once

#include <optional>
#include <string>

#include "platform/services/system_info.h"

namespace platform {

/// Which phone the desktop stands in for, where that phone keeps its files and the zone that its clock is set to.
struct HostOptions {
    DeviceKind device = DeviceKind::android;
    Environment environment = Environment::device;
    std::optional<std::string> dataDirectory; ///< The user's standard locations when left out.
    std::optional<std::string> timeZone;      ///< The machine's own when left out.
};

} // namespace platform
