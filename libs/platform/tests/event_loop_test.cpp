/*
 * Checks the event loop's timers, frames and error events by moving its time by hand. Callbacks
 * write to a shared log, whose order shows what ran and when. advanceTo jumps to a moment at once,
 * while runFor stops at what falls due on the way.
 */
#include <gmock/gmock.h>

#include "platform/core/event_loop.h"
#include "platform/testing/fakes.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct Loop : testing::Test {
    // Makes a callback that logs the entry each time it runs.
    auto note(std::string entry)
    {
        return [this, entry] { log.push_back(entry); };
    }

    EventLoop loop;
    Lifetime lifetime;
    std::vector<std::string> log;
};

TEST_F(Loop, FiresTimersByDueTimeThenByCreationAndNeverInTheCall)
{
    loop.after(20ms, lifetime, note("late"));
    loop.after(10ms, lifetime, note("first"));
    loop.after(10ms, lifetime, note("second"));
    // Even a timer without delay waits for the loop to be advanced.
    loop.after(0ms, lifetime, note("now"));
    EXPECT_TRUE(log.empty());

    loop.advanceTo(50ms);
    EXPECT_THAT(log, ElementsAre("now", "first", "second", "late"));
    EXPECT_FALSE(loop.nextDue());
}

TEST_F(Loop, ARepeatingTimerDoesNotCatchUpAndCanCancelItself)
{
    int turns = 0;
    Handle timer = loop.every(10ms, lifetime, [&] {
        if (++turns == 2)
            timer.cancel();
    });
    loop.advanceTo(95ms);
    // Nine turns would fit into 95 ms, but a single jump gives one, and the next is due 10 ms
    // after the jump, at 105.
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(loop.nextDue(), 105ms);
    runFor(loop, 1s);
    EXPECT_EQ(turns, 2);
}

TEST_F(Loop, ACallbackMayCancelAndAddTimersOrEndTheirOwner)
{
    auto owner = std::make_unique<Lifetime>();
    Handle cancelled;
    // All three timers are due at 1 ms and this one was made first. It cancels the second and ends
    // the owner of the third, and neither may run any more, though both were already due.
    loop.after(1ms, lifetime, [&] {
        cancelled.cancel();
        owner.reset();
        loop.after(0ms, lifetime, note("added"));
    });
    cancelled = loop.after(1ms, lifetime, note("cancelled"));
    loop.after(1ms, *owner, note("orphan"));
    loop.every(1h, *owner, note("orphan"));
    loop.onFrame(*owner, note("orphan"));

    runFor(loop, 100ms);
    EXPECT_THAT(log, ElementsAre("added"));
    EXPECT_FALSE(loop.nextDue());
}

TEST_F(Loop, RunsSixtyFramesASecond)
{
    loop.onFrame(lifetime, note("frame"));
    runFor(loop, 2s);
    // 2 seconds at 60 frames each.
    EXPECT_EQ(log.size(), 120u);
}

TEST_F(Loop, TurnsAnExceptionIntoAnEventAndGoesOn)
{
    loop.unhandledErrors.subscribe(lifetime, [this](const UnhandledError& error) {
        log.push_back(error.errorMessage + ' ' + error.stackTrace);
        // A listener that throws hands the error on to fatalErrors, which gets the first message
        // and not the listener's own. The timer after it still runs.
        if (error.errorMessage == "worse")
            throw std::runtime_error("the listener fails too");
        return true;
    });
    loop.fatalErrors.subscribe(lifetime,
                               [this](const UnhandledError& error) { log.push_back("fatal " + error.errorMessage); });
    loop.after(1ms, lifetime, [] { throw std::out_of_range("bad"); });
    loop.after(1ms, lifetime, [] { throw std::runtime_error("worse"); });
    loop.after(1ms, lifetime, note("next"));

    loop.advanceTo(1ms);
    EXPECT_THAT(log, ElementsAre("bad exception of type std::out_of_range", HasSubstr("worse"), "fatal worse", "next"));
}

} // namespace
} // namespace platform
