#pragma once

#include <memory>
#include <string>

#include "platform/host/host_options.h"
#include "platform/platform.h"

namespace platform {

/// The real platform in a desktop window. Build the app on `platform()`, call `run`, and destroy the app first.
class WindowHost {
public:
    WindowHost(const HostOptions& options, const std::string& title);
    ~WindowHost();

    [[nodiscard]] Platform& platform();

    /// Shows the window until it is closed or the app quits, and answers the program's exit status.
    [[nodiscard]] int run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
