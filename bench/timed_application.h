#pragma once

#include <QGuiApplication>

#include "platform/core/signal.h"
#include "samples.h"

namespace bench {

inline constexpr std::chrono::milliseconds framePeriod{17};

struct Frame {
    Clock::duration work{};
    bool isPainted = false;
};

/// Qt's application object, with a stopwatch on every event of the main thread. A frame is all the work since the frame
/// before it: input, timers, answers from the network and the painting. The time is real time, waiting included.
/// A frame with nothing to paint ends once the thread has been idle for a frame's time.
class TimedApplication final : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    [[nodiscard]] static TimedApplication& instance();

    /// Leaves the work done so far out of the next frame.
    void beginFrame();

    platform::Signal<void(const Frame&)> frames;

private:
    bool notify(QObject* receiver, QEvent* event) override;
    void endFrame();

    Frame frame_;
    Clock::time_point frameStart_ = Clock::now();
    bool isInEvent_ = false;
};

} // namespace bench
