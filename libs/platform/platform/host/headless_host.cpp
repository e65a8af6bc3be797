/*
 * Runs the phone without a display and moves its clock only while the driver waits. Each wait ends
 * up in State::pass(), which cuts it into short steps, serves Qt's events in real time up to a
 * step's deadline and then advances the loop to the step's end. Network answers and web pages are
 * handled during that serving, while timers fall due in the advance. Qt has to be started before
 * the state is built, since the phone in it needs the application object.
 */
#include "platform/host/headless_host.h"

#include <algorithm>
#include <stdexcept>

#include <QEventLoop>
#include <QTimer>

#include "platform/core/qt_application.h"
#include "platform/host/desktop_phone.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

constexpr int hurry = 10;
constexpr Milliseconds longestStep = 16ms;

/// Time lost to slow work is made up only this far, so that a pause does not eat a later wait.
constexpr Milliseconds longestLag = 20ms;

/// Serves the network and the web pages, at least once.
void serveUntil(RealClock::time_point deadline)
{
    QEventLoop serving;
    const auto time = std::chrono::duration_cast<Milliseconds>(deadline - RealClock::now());
    // A deadline that has passed gives a timer of 0 ms. A fraction of a millisecond is cut off
    // here but not lost, because pass() adds each step to the last deadline and not to the present
    // time.
    QTimer::singleShot(std::max(time, 0ms), Qt::PreciseTimer, &serving, &QEventLoop::quit);
    serving.exec();
}

} // namespace

// The order of the members matters. The fields that the hooks write to exist before the phone and
// outlive it, and lifetime, being last, ends the error subscription before anything else is
// destroyed.
struct HeadlessHost::State {
    State(const HostOptions& options, Pace hostPace, Credentials* credentials)
        : pace(hostPace),
          phone(options, hooks(), credentials),
          driver(phone.surface, [this](Milliseconds time) { pass(time); })
    {
        phone.loop.fatalErrors.subscribe(lifetime, [this](const UnhandledError& error) { fatalError = error; });
    }

    DesktopSystem::Hooks hooks()
    {
        return {.openUrl =
                    [this](const std::string& url) {
                        openedUrls.push_back(url);
                        return true;
                    },
                .quit = [this] { hasQuit = true; }};
    }

    bool mayHurry() const
    {
        // The phone's pushHttp is left out on purpose: its long poll is always in flight and would
        // rule out any hurry.
        return pace == Pace::hurried && !phone.http.hasRequestsInFlight() && !phone.webEngine.hasOpenPage();
    }

    void pass(Milliseconds time)
    {
        EventLoop& loop = phone.loop;
        const Milliseconds end = loop.now() + time;
        // The body runs at least once, so a wait of zero still serves the events that are pending.
        do {
            const Milliseconds latest = std::min(end, loop.now() + longestStep);
            // A step ends at the next due time or after 16 ms, whichever is sooner. At 100, with
            // something due at 105, it stops at 105, otherwise at 116. The lower bound keeps an
            // overdue entry from turning the clock back.
            const Milliseconds stop = std::clamp(loop.nextDue().value_or(latest), loop.now(), latest);
            const RealClock::duration step = stop - loop.now();
            // A hurried step of 16 ms takes 1.6 ms of real time. A deadline 50 ms behind is first
            // moved up to 20 ms behind, so a step of 16 ms at the real pace still ends 4 ms in the
            // past and is served without waiting.
            deadline = std::max(deadline, RealClock::now() - longestLag) + (mayHurry() ? step / hurry : step);
            serveUntil(deadline);
            loop.advanceTo(stop);
            // The exchange empties fatalError, so the next wait does not throw the same error
            // again.
            if (fatalError)
                throw std::runtime_error("unhandled error: " + std::exchange(fatalError, {})->errorMessage);
        } while (loop.now() < end);
    }

    Pace pace;
    bool hasQuit = false;
    std::vector<std::string> openedUrls;
    std::optional<UnhandledError> fatalError;
    RealClock::time_point deadline = RealClock::now();
    DesktopPhone phone;
    Driver driver;
    Lifetime lifetime;
};

HeadlessHost::HeadlessHost(const HostOptions& options, Pace pace, Credentials* credentials)
{
    startQt(Display::offscreen);
    state_ = std::make_unique<State>(options, pace, credentials);
}

HeadlessHost::~HeadlessHost() = default;

Platform& HeadlessHost::platform()
{
    return state_->phone.platform;
}

Driver& HeadlessHost::driver()
{
    return state_->driver;
}

void HeadlessHost::announce(ApplicationEvent event)
{
    state_->phone.announce(event);
}

bool HeadlessHost::hasQuit() const
{
    return state_->hasQuit;
}

bool HeadlessHost::hasRequestsInFlight() const
{
    return state_->phone.http.hasRequestsInFlight();
}

const std::vector<std::string>& HeadlessHost::openedUrls() const
{
    return state_->openedUrls;
}

} // namespace platform
