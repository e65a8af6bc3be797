#pragma once

#include <optional>
#include <string>

#include "platform/services/system_info.h"

namespace platform {

/// Which phone the desktop stands in for, and where that phone keeps its files.
struct HostOptions {
    DeviceKind device = DeviceKind::android;
    Environment environment = Environment::device;
    std::optional<std::string> dataDirectory; ///< The user's standard locations when left out.
};

} // namespace platform
