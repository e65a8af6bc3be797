#pragma once

#include <functional>
#include <optional>

#include "app/start_up/running_app.h"
#include "benchmarks.h"
#include "platform/driver/driver.h"
#include "platform/host/desktop_phone.h"
#include "platform/host/phone_window.h"
#include "platform/host/real_time.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scratch_directory.h"
#include "samples.h"
#include "tapped_http.h"

namespace bench {

/// The settings of the backend that runs in $FUVO_BACKEND_DIR.
[[nodiscard]] std::string settingsFile();

struct Frames {
    Samples painted;
    Samples all; ///< With those that had work to do but nothing to paint.
};

/// The app on a new phone as its window host runs it: real time, real HTTP and the real window, though on no display.
class LiveApp {
public:
    explicit LiveApp(Window window = Window::phone);
    ~LiveApp();

    [[nodiscard]] platform::Driver& phone() { return driver_; }
    [[nodiscard]] TappedHttp& http() { return http_; }
    [[nodiscard]] fuvo::App& app() { return running_->app(); }

    /// Waits until the scene has slid in and everything that it asked for has come.
    void expectScene(std::string_view name);

    /// Unlike the driver's input these go through the window, and so count towards their frame.
    void touch(platform::TouchPhase phase, platform::Point point);
    void pressBack();

    [[nodiscard]] Frames framesDuring(const std::function<void()>& steps);

    /// The same with the frames painted back to back, as "direct" is. Between real frames the processor sleeps and its
    /// caches go cold, so only these times can be held against that one.
    [[nodiscard]] Samples framesBackToBack(const std::function<void()>& steps);

    /// Runs steps that are not timed with the app's waits cut short, painting only some of the frames.
    void hurry(const std::function<void()>& steps);

private:
    void pass(platform::Milliseconds time);

    /// Runs the steps on a clock that is moved on by `passFrame`.
    void driveClock(const std::function<void()>& steps, std::function<void()> passFrame);

    platform::ScratchDirectory data_;
    platform::MemoryCredentials credentials_;
    platform::DesktopPhone desktop_;
    TappedHttp http_{desktop_.platform};
    platform::Platform platform_;
    std::optional<platform::RealTime> time_{std::in_place, desktop_.loop};
    platform::PhoneWindow window_{desktop_, *time_};
    platform::Driver driver_;
    std::optional<fuvo::RunningApp> running_;
    std::optional<std::string> error_;
    std::function<void()> passFrame_; ///< Empty in real time.
    platform::Lifetime lifetime_;
};

} // namespace bench
