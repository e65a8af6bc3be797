#pragma once

#include <memory>
#include <string>

#include "app/config/config.h"

namespace platform {
struct Platform;
}

namespace fuvo {

class App;

/// One run of the app: making it builds everything in its fixed order and shows the first scene, destroying it quits.
/// The platform outlives it and can carry another run afterwards.
class RunningApp {
public:
    RunningApp(platform::Platform& platform, Config settings);
    ~RunningApp();

    /// Throws when a module failed to load: the crash reporter tells the customer and ends the app then.
    [[nodiscard]] App& app();

    /// The name that the last navigation went to.
    [[nodiscard]] std::string currentScene() const;
    /// False during a transition and while a screen holds the lock.
    [[nodiscard]] bool isInputFree() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace fuvo
