#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/host/host_options.h"

namespace platform {

/// The options that every program which runs the app takes.
struct CommandLine {
    HostOptions host;
    std::optional<std::string> configFile;
    bool asksForHelp = false;

    /// Reads the arguments that follow the program's name. A wrong one throws, with one line for the user.
    [[nodiscard]] static CommandLine parse(std::span<const char* const> arguments);

    static constexpr std::string_view help =
        "  --config FILE                    the deployment settings\n"
        "  --data-dir DIR                   where the app keeps its files (default: the user's standard locations)\n"
        "  --device android|iphone|ipad|tv  the device to stand in for (default: android)\n"
        "  --environment device|simulator   what the app is told that it runs on (default: device)\n"
        "  --help                           show this text\n";
};

} // namespace platform
