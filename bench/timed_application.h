#pragma once

#include <QGuiApplication>

#include "platform/core/signal.h"
#include "samples.h"

namespace bench {

/// Qt's application object, with a stopwatch on every event of the main thread. A frame is all the work since the frame
/// before it: input, timers, answers from the network and the painting. The time is real time, waiting included.
class TimedApplication final : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    [[nodiscard]] static TimedApplication& instance();

    /// Leaves the work done so far out of the next frame.
    void beginFrame() { work_ = {}; }

    /// Emitted with a frame's time when a window has been painted.
    platform::Signal<void(Clock::duration)> frames;

private:
    bool notify(QObject* receiver, QEvent* event) override;

    Clock::duration work_{};
    bool isInEvent_ = false;
    bool hasPainted_ = false;
};

} // namespace bench
