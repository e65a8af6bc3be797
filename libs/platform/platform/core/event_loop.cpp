#include "platform/core/event_loop.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <vector>

#include <cxxabi.h>

namespace platform {
namespace {

constexpr Milliseconds::rep framesPerSecond = 60;

Milliseconds firstFrameAfter(Milliseconds time)
{
    const auto frame = time.count() * framesPerSecond / 1000 + 1;
    return Milliseconds{(frame * 1000 + framesPerSecond - 1) / framesPerSecond};
}

std::string currentExceptionType()
{
    const char* mangled = abi::__cxa_current_exception_type()->name();
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free};
    return name ? name.get() : mangled;
}

/// The stack is unwound by the time an exception is caught, so its type is all that can be told of where it came from.
std::optional<UnhandledError> attempt(const std::function<void()>& work)
{
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& error) {
        return UnhandledError{error.what(), "exception of type " + currentExceptionType()};
    } catch (...) {
        return UnhandledError{"unknown error", "exception of type " + currentExceptionType()};
    }
}

struct Timer;

/// Due time, then order of creation.
using TimerKey = std::pair<Milliseconds, std::uint64_t>;
using TimerQueue = std::map<TimerKey, std::shared_ptr<Timer>>;

struct Timer final : Cancellable {
    Timer(TimerQueue& timerQueue, Owner timerOwner) : queue(timerQueue), owner(std::move(timerOwner)) {}

    void cancel() override
    {
        ownerWatch.cancel();
        queue.erase(key);
    }
    bool isActive() const override { return owner.isAlive() && queue.contains(key); }

    TimerQueue& queue;
    Owner owner;
    TimerKey key;
    std::optional<Milliseconds> period;
    std::function<void()> callback;
    Handle ownerWatch;
};

} // namespace

struct EventLoop::State {
    Handle schedule(Milliseconds delay, std::optional<Milliseconds> period, Owner owner, std::function<void()> callback)
    {
        if (!callback)
            return {};
        const auto timer = std::make_shared<Timer>(timers, owner);
        timer->key = {now + delay, timersMade++};
        timer->period = period;
        timer->callback = std::move(callback);
        timers.emplace(timer->key, timer);

        const Handle handle{timer};
        timer->ownerWatch = owner.onEnd([handle] { handle.cancel(); });
        return handle;
    }

    /// Takes the next due timer among those made before `madeBefore`, and books its next turn if it repeats.
    std::shared_ptr<Timer> takeDue(std::uint64_t madeBefore)
    {
        if (timers.empty())
            return nullptr;
        const auto timer = timers.begin()->second;
        if (timer->key.first > now || timer->key.second >= madeBefore)
            return nullptr;

        if (timer->period) {
            timers.erase(timer->key);
            timer->key.first = now + *timer->period;
            timers.emplace(timer->key, timer);
        } else {
            timer->cancel();
        }
        return timer;
    }

    Milliseconds now{0};
    TimerQueue timers;
    std::uint64_t timersMade = 0;
    Signal<void()> frames;
    Milliseconds nextFrame{0};
    int depth = 0;
    bool isReportingError = false;
    std::vector<UnhandledError> fatalErrors;
};

EventLoop::EventLoop() : state_(std::make_unique<State>()) {}

EventLoop::~EventLoop()
{
    // One by one, since what a callback holds may cancel another timer as it goes.
    while (!state_->timers.empty())
        Handle{state_->timers.begin()->second}.cancel();
}

Milliseconds EventLoop::now() const
{
    return state_->now;
}

Handle EventLoop::after(Milliseconds delay, Owner owner, std::function<void()> callback)
{
    return state_->schedule(std::max(delay, Milliseconds{0}), std::nullopt, std::move(owner), std::move(callback));
}

Handle EventLoop::every(Milliseconds period, Owner owner, std::function<void()> callback)
{
    period = std::max(period, Milliseconds{1});
    return state_->schedule(period, period, std::move(owner), std::move(callback));
}

Handle EventLoop::onFrame(Owner owner, std::function<void()> callback)
{
    if (!state_->frames.hasListeners())
        state_->nextFrame = firstFrameAfter(now());
    return state_->frames.subscribe(std::move(owner), [this, callback = std::move(callback)] { dispatch(callback); });
}

void EventLoop::dispatch(const std::function<void()>& event)
{
    ++state_->depth;
    if (const auto error = attempt(event))
        report(*error);
    if (--state_->depth > 0)
        return;

    eventEnded.emit();
    for (const UnhandledError& error : std::exchange(state_->fatalErrors, {}))
        fatalErrors.emit(error);
}

void EventLoop::report(const UnhandledError& error)
{
    bool isHandled = false;
    if (!std::exchange(state_->isReportingError, true)) {
        attempt([&] { isHandled = unhandledErrors.emit(error); });
        state_->isReportingError = false;
    }
    if (!isHandled)
        state_->fatalErrors.push_back(error);
}

void EventLoop::advanceTo(Milliseconds time)
{
    state_->now = std::max(state_->now, time);

    // Timers made from here on wait for the next call, so that a chain of them cannot starve input and painting.
    const std::uint64_t madeBefore = state_->timersMade;
    while (const auto timer = state_->takeDue(madeBefore)) {
        if (timer->owner.isAlive())
            dispatch(timer->callback);
    }

    if (now() >= state_->nextFrame && state_->frames.hasListeners()) {
        state_->nextFrame = firstFrameAfter(now());
        dispatch([this] { state_->frames.emit(); });
    }
}

std::optional<Milliseconds> EventLoop::nextDue() const
{
    std::optional<Milliseconds> due;
    if (!state_->timers.empty())
        due = state_->timers.begin()->first.first;
    if (state_->frames.hasListeners())
        due = std::min(due.value_or(state_->nextFrame), state_->nextFrame);
    return due;
}

} // namespace platform
