#pragma once

#include <string_view>

#include "app/start_up/running_app.h"
#include "platform/host/headless_host.h"

namespace fuvo {

/// One run of the real app with no display, from its start to its exit, and the driver that works it.
class DrivenApp {
public:
    DrivenApp(platform::HeadlessHost& host, Config settings);
    ~DrivenApp();

    [[nodiscard]] platform::Driver& driver() { return host_.driver(); }
    [[nodiscard]] App& app() { return running_.app(); }

    /// Waits until the scene is the present one, and lets it slide in and load.
    void expectScene(std::string_view name);

private:
    platform::HeadlessHost& host_;
    RunningApp running_;
};

} // namespace fuvo
