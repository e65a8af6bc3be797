/*
 * Runs the app against a town held in memory, on a clock that the test moves. Each request first
 * passes the test's network hook, which picks a mishap and a latency, and is then answered by the
 * town as that mishap allows. Waiting means advancing the device in short steps until nothing has
 * held the customer up for a while.
 */
#include "tests/faults/town_phone.h"

#include <stdexcept>

namespace fuvo {
namespace {

/// Longer than a transition, and than the pause before a screen that has to go leaves by itself.
constexpr auto quietTime = 600ms;
constexpr auto glance = 200ms;
// Leaves room for several stalled requests in a row before the wait is given up.
constexpr auto patience = 4 * stallTime;

} // namespace

TownPhone::TownPhone(platform::DeviceKind kind) : TestApp(kind)
{
    settings.order_schedule_today_object_id = "today";
    settings.city_list_object_id = "cities";
    device.push().registerDevice();
    device.http().answerWith("", "", [this](const platform::HttpRequest& request) {
        const auto [mishap, latency] = network(request);
        device.http().latency = mishap == Mishap::stalled ? stallTime : latency;
        return answerDespite(mishap, town, request, spoiler_);
    });
}

void TownPhone::comeToRest()
{
    platform::Milliseconds quiet{0};
    // Rest takes three clear glances in a row, 3 x 200 ms, and an obstacle between them starts the
    // count again. An alert ends the wait at once, as it is the customer's turn then.
    for (platform::Milliseconds waited{0}; quiet < quietTime && !device.systemUi().shownAlert(); waited += glance) {
        const std::string_view awaited = obstacle();
        if (waited > patience && !awaited.empty())
            throw std::runtime_error("the app stays behind " + std::string{awaited} + " on " + describeScreen());
        quiet = awaited.empty() ? quiet + glance : 0ms;
        device.advance(glance);
    }
}

std::string_view TownPhone::obstacle()
{
    if (!device.http().pending().empty())
        return "a request";
    if (device.systemUi().isActivityIndicatorShown())
        return "the activity indicator";
    // The payment page lies over the checkout's lock and loader.
    if (showsPaymentPage())
        return {};
    if (!app().isInputFree())
        return "a lock";
    return showsLoader() ? "a loader" : "";
}

bool TownPhone::showsPaymentPage()
{
    return device.web().hasOpenPage() && StandInBackend::isPaymentPage(device.web().loadedUrls.back());
}

void TownPhone::pay(const std::string& marker)
{
    // Needs a page loaded before, as back() of an empty list is undefined.
    const std::string page = device.web().loadedUrls.back();
    if (town.pay(page))
        device.web().navigate(page + "/" + marker);
}

std::string TownPhone::describeScreen()
{
    std::string description = currentScene() + ":";
    for (const std::string& text : phone.texts())
        description += " [" + text + "]";
    return description;
}

} // namespace fuvo
