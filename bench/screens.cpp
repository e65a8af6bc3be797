#include <ctime>

#include "benchmarks.h"
#include "card_list.h"
#include "customer.h"
#include "timed_application.h"
#include "turns.h"

namespace bench {

using namespace std::chrono_literals;
using platform::Point;

namespace {

void report(benchmark::State& state, const Frames& frames)
{
    state.counters["median"] = frames.painted.median();
    state.counters["p99"] = frames.painted.percentile(99);
    state.counters["longest"] = frames.all.longest();
}

/// First in real time, while the pictures still have to come, and then back to back.
void reportFlings(benchmark::State& state, LiveApp& app, int throws, int rounds)
{
    const auto fling = [&] { flingToAndFro(app, throws, rounds); };
    app.phone().wait(1s);
    for (auto _ : state) {
        report(state, app.framesDuring(fling));
        state.counters["backToBack"] = app.framesBackToBack(fling).median();
    }
}

/// The time from the arrival of the menu to the end of the first frame that shows its first product.
Clock::duration timeFirstRows(LiveApp& app, Point card)
{
    std::optional<Clock::duration> delay;
    platform::Lifetime watching;
    TimedApplication::instance().frames.subscribe(watching, [&](const Frame& frame) {
        const auto now = Clock::now();
        const auto arrival = app.http().menuArrival;
        if (frame.isPainted && arrival && !delay && app.phone().shows(productDescription))
            delay = now - *arrival;
    });
    enterStore(app, card);
    app.phone().waitUntil("the first rows", [&] { return delay.has_value(); });
    return *delay;
}

} // namespace

void flingFeed(benchmark::State& state, Window window)
{
    LiveApp app{window};
    app.hurry([&] { arriveOnFeed(app); });
    reportFlings(state, app, 4, 2);
}

void flingMenu(benchmark::State& state)
{
    LiveApp app;
    app.hurry([&] { enterStore(app, findDelicatessen(app)); });
    reportFlings(state, app, 12, 1);
}

/// The same throws over the same rows of a menu of 20 products and of one of 500, in turns.
void menuSizes(benchmark::State& state)
{
    measureInTurns(state, {20, 500}, [](int products) {
        LiveApp app;
        app.http().productLimit = products;
        app.hurry([&] { enterStore(app, findDelicatessen(app)); });
        return app.framesBackToBack([&] { flingToAndFro(app, 1, 20); }).median();
    });
}

/// Each time on a new phone, which has seen neither the menu nor its pictures. The menu is held back until the page has
/// slid in. The rows wait for the categories, so the time includes that request.
void menuArrival(benchmark::State& state)
{
    Samples delays;
    for (auto _ : state) {
        LiveApp app;
        app.http().menuDelay = 1s;
        Point card;
        app.hurry([&] { card = findDelicatessen(app); });
        delays.add(timeFirstRows(app, card));
    }
    state.counters["median"] = delays.median();
}

/// Into the largest store and out again, from the touch until the screen has loaded. The first visit counts too.
void transitions(benchmark::State& state, Window window)
{
    LiveApp app{window};
    Point card;
    app.hurry([&] { card = findDelicatessen(app); });
    app.phone().wait(1s);
    report(state, app.framesDuring([&] {
        for (auto _ : state) {
            enterStore(app, card);
            leaveStore(app);
        }
    }));
}

/// Down the feed and back while every picture that it fetches is a photo straight from a camera.
void feedPhotos(benchmark::State& state)
{
    constexpr int fewestPhotos = 5;
    LiveApp app;
    app.http().photo = jpegBytes(3000, 2000);
    app.hurry([&] { arriveOnFeed(app); });
    app.http().photosDelivered = 0;
    for (auto _ : state) {
        report(state, app.framesDuring([&] {
            app.phone().wait(1s);
            flingToAndFro(app, 4, 1);
        }));
    }
    if (app.http().photosDelivered < fewestPhotos)
        throw std::logic_error("too few photos arrived");
}

void feedAtRest(benchmark::State& state)
{
    constexpr auto rest = 10s;
    LiveApp app;
    app.hurry([&] { arriveOnFeed(app); });
    app.phone().wait(3s);
    for (auto _ : state) {
        const std::clock_t start = std::clock(); // Of all threads.
        state.counters["paints"] = app.framesDuring([&] { app.phone().wait(rest); }).painted.count();
        state.counters["percentOfCore"] =
            100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / rest.count();
    }
}

} // namespace bench
