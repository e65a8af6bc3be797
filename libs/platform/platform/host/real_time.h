#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/core/event_loop.h"

namespace platform {

/// Keeps an event loop in step with real time while Qt's events are served, and lets the program sleep until the next
/// timer or frame is due.
class RealTime {
public:
    explicit RealTime(EventLoop& loop);

    /// Moves the clock on, then runs `work`. It does neither while the app is busy.
    void enter(const std::function<void()>& work);

    /// True in the middle of an event, where Qt's events are served only while the app waits for the keychain.
    [[nodiscard]] bool isBusy() const { return isBusy_; }

private:
    [[nodiscard]] Milliseconds now() const { return origin_ + Milliseconds{elapsed_.elapsed()}; }
    void setAlarm();

    EventLoop& loop_;
    Milliseconds origin_;
    QElapsedTimer elapsed_;
    QTimer alarm_;
    std::optional<Milliseconds> alarmTime_;
    bool isBusy_ = false;
};

} // namespace platform
