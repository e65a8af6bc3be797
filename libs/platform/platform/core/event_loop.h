#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/signal.h"

namespace platform {

using Milliseconds = std::chrono::milliseconds;

enum class ApplicationEvent { start, suspend, resume, exit };

/// An exception that escaped a callback.
struct UnhandledError {
    std::string errorMessage;
    std::string stackTrace;
};

/// The one thread's timers, frames and application events. It reads no clock itself: a host or a test moves it on.
class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    /// Time since launch. It stands still during an event.
    [[nodiscard]] Milliseconds now() const;

    Handle after(Milliseconds delay, Owner owner, std::function<void()> callback);
    Handle every(Milliseconds period, Owner owner, std::function<void()> callback);

    /// Calls back 60 times a second. Cancel it when there is nothing to do, so that the program can sleep.
    Handle onFrame(Owner owner, std::function<void()> callback);

    Signal<void(ApplicationEvent)> applicationEvents;
    Signal<void()> orientationChanges;

    /// A listener answers true when it has dealt with the error; otherwise the host reports it and stops the app.
    Signal<bool(const UnhandledError&)> unhandledErrors;

    // For hosts and tests.

    /// Runs one event. An exception that escapes it becomes the unhandled-error event.
    void dispatch(const std::function<void()>& event);

    /// Moves the clock to `time` in one step, then runs the timers that are due and a frame if one is due.
    void advanceTo(Milliseconds time);

    /// When the next timer or frame is due; nothing while the program can sleep.
    [[nodiscard]] std::optional<Milliseconds> nextDue() const;

    /// Emitted when the outermost event has ended.
    Signal<void()> eventEnded;

    /// Emitted for an error that no listener of `unhandledErrors` dealt with, once its event has ended.
    Signal<void(const UnhandledError&)> fatalErrors;

private:
    void report(const UnhandledError& error);

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace platform
