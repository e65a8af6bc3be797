/*
 * Drives a simulated phone with random events drawn from one seed, and fails the test where the
 * app throws or an expectation breaks. After the launch, run repeats three steps: act does one
 * thing, the clock advances by a random pause, and noteReach counts what is showing. Meanwhile the
 * app's requests come into deliver, which troubles a share of them given by troublePercent_. All
 * chance must come from random_, in the same order, or a seed no longer repeats its failure. note
 * keeps the latest lines for the report after a fault.
 */
#include "tests/faults/monkey.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>

#include <cxxabi.h>

#include "app_framework/engine/fragment_container.h"

namespace fuvo {
namespace {

using platform::Milliseconds;
using platform::Point;

constexpr std::size_t trailLength = 40;
constexpr int attentionSpan = 30; // Events on one scene.

/// Mostly too short for a transition or an answer, so that the next event falls into them.
constexpr std::array pauses{0ms, 0ms, 5ms, 20ms, 100ms, 100ms, 250ms, 350ms, 350ms, 450ms};

constexpr std::array entries{"Kraków",    "Długa",           "5",
                             "Rynek",     "Polna",           "Nieznana",
                             "31-147",    "600100200",       "ola@example.com",
                             "witaj",     "bon20",           "dostawa",
                             "pizza",     "#sushi",          " ",
                             "sekret123", "Zażółć 🍕 %s\"\\", "99999999999999999999999"};

// Reads the dynamic type and keeps what follows the last colon, so ui::Popup gives Popup. A name
// without a colon stays whole, because npos + 1 wraps round to 0.
std::string typeNameOf(const platform::Node& node)
{
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free};
    const std::string_view qualified = name.get();
    return std::string{qualified.substr(qualified.rfind(':') + 1)};
}

} // namespace

// The two lowest bits of the seed choose device and payment, so four seeds in a row cover each
// pair: 0 is Android with cash, 1 iPhone with cash, 2 Android with online payment, 3 iPhone with
// online payment.
Monkey::Monkey(int seed, Reach& reach)
    : seed_(seed),
      reach_(reach),
      town_(seed % 2 == 0 ? platform::DeviceKind::android : platform::DeviceKind::iphone),
      customer_(town_, seed / 2 % 2 == 0 ? PaymentMethod::cash : PaymentMethod::online)
{
    random_.seed(seed);
    town_.network = [this](const platform::HttpRequest& request) { return deliver(request); };
    // Seeds 10, 21, 32 and so on. Eleven is odd, so these runs alternate between the two devices.
    if (seed % 11 == 10) {
        town_.settings.app.state = AppState::multi_location;
        town_.settings.app.user_object_id = "owner-pizzeria";
    }
}

void Monkey::run(int events)
{
    int event = 0;
    try {
        town_.launch();
        // Enters each scene with 0, so that the printed counts also show the ones nobody reached.
        // Counts from earlier seeds stay, since try_emplace leaves existing keys alone.
        for (const std::string& scene : town_.app().sceneNames())
            reach_.scenes.try_emplace(scene);
        for (; event < events && !testing::Test::HasFailure(); ++event) {
            act();
            town_.device.advance(anyOf(pauses));
            noteReach();
        }
        expectRest();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    reach_.events += event;
    reach_.orders += town_.town.receivedOrders();
    if (testing::Test::HasFailure()) {
        std::cout << "Seed " << seed_ << " failed at event " << event << ", after:\n";
        for (const std::string& line : trail_)
            std::cout << "  " << line << '\n';
    }
}

// Situations that call for a particular answer come first, most with a chance of being ignored,
// and the table decides the rest. An app that has quit gets nothing but a relaunch.
void Monkey::act()
{
    struct Action {
        const char* name;
        void (Monkey::*perform)();
        int perThousand;
    };
    // The weights add up to 1000, the top of the draw below, so the search finds an action every
    // time. A new action must take its share from the others.
    static constexpr std::array<Action, 18> actions{{
        {"tap", &Monkey::tapText, 480},
        {"tap beside", &Monkey::tapBesideText, 50},
        {"tap anywhere", &Monkey::tapAnywhere, 80},
        {"tap twice", &Monkey::tapTwice, 30},
        {"drag", &Monkey::drag, 110},
        {"edge swipe", &Monkey::swipeFromEdge, 10},
        {"finger down", &Monkey::leaveFingerDown, 10},
        {"type", &Monkey::type, 60},
        {"back", &Monkey::pressBack, 55},
        {"tap and turn back", &Monkey::turnBackAtOnce, 20},
        {"errand", &Monkey::pursueOrder, 12},
        {"resume", &Monkey::suspendAndResume, 20},
        {"push", &Monkey::receivePush, 10},
        {"clock", &Monkey::jumpClock, 5},
        {"network", &Monkey::changeNetwork, 20},
        {"relaunch", &Monkey::relaunch, 3},
        {"paint", &Monkey::paint, 5},
        {"rest", &Monkey::expectRest, 20},
    }};

    if (town_.device.system().hasQuit)
        return relaunch();
    if (town_.device.web().hasOpenPage() && oneIn(4))
        return useWebPage();
    if (errandSteps_ > 0 && !oneIn(8))
        return pursueOrder();
    if (town_.device.surface().takesText() && oneIn(3))
        return type();
    // Stores and the checkout have so much to tap that they would take most of the time.
    if (eventsOnScene_ > attentionSpan && oneIn(3))
        return pressBack();
    // Each entry passed takes its weight off the draw until nothing is left. A draw of 500 loses
    // 480 to the tap and keeps 20, then loses 50 and falls to -30, so it means a tap beside. This
    // relies on find_if going through the table in order.
    int draw = random_.between(1, 1000);
    const Action& action =
        *std::ranges::find_if(actions, [&](const Action& it) { return (draw -= it.perThousand) <= 0; });
    note(action.name);
    (this->*action.perform)();
}

void Monkey::tapText()
{
    phone_.tapAt(chooseText());
}

/// Switches and the buttons of rows stand at the right end.
void Monkey::tapBesideText()
{
    phone_.tapAt({town_.device.stage().width() * 0.9, chooseText().y});
}

void Monkey::tapAnywhere()
{
    phone_.tapAt(anyPoint());
}

void Monkey::tapTwice()
{
    const Point point = chooseText();
    phone_.tapAt(point);
    phone_.tapAt(point);
}

void Monkey::drag()
{
    const Point from = anyPoint();
    const Point to = anyPoint();
    phone_.drag(from, oneIn(3) ? to : Point{from.x, to.y}, Milliseconds{random_.between(30, 150)});
}

void Monkey::swipeFromEdge()
{
    const Point to = anyPoint();
    phone_.drag({1, to.y}, to, 100ms);
}

void Monkey::leaveFingerDown()
{
    // Nothing here lifts the finger, so later events can meet a touch in progress; expectRest
    // lifts it.
    phone_.touchDown(chooseText());
    if (oneIn(2))
        phone_.touchMove(anyPoint());
}

void Monkey::type()
{
    if (oneIn(2))
        phone_.edit(platform::EditKey::selectAll);
    const std::string entry = anyOf(entries);
    note("  types " + entry);
    phone_.insertText(entry);
    if (oneIn(3))
        phone_.key(oneIn(2) ? "enter" : "backspace");
}

void Monkey::pressBack()
{
    note("  presses back");
    phone_.pressBack();
}

/// In the first moment in which the next screen takes input, while the last one is not yet destroyed.
void Monkey::turnBackAtOnce()
{
    tapText();
    // Goes in single milliseconds to stop at the first one with free input. If input is free right
    // after the tap, no time passes; after a second the back press comes anyway.
    for (Milliseconds waited{0}; waited < 1s && !town_.app().isInputFree(); ++waited)
        town_.device.advance(1ms);
    pressBack();
}

/// Chance alone would seldom get through the checkout, so now and then the monkey means it for a while.
void Monkey::pursueOrder()
{
    // The first call draws the length and later ones count down, so a draw of 3 gives four steps,
    // at 3, 2, 1 and 0. act keeps coming back while the count is above zero.
    errandSteps_ = errandSteps_ > 0 ? errandSteps_ - 1 : random_.between(3, 25);
    note("a step towards an order");
    customer_.takeStep();
    town_.device.advance(400ms);
}

void Monkey::suspendAndResume()
{
    phone_.suspend();
    town_.device.advance(anyOf(pauses));
    phone_.resume();
}

void Monkey::receivePush()
{
    town_.town.advanceOrders();
    town_.device.push().deliver({.message = "Twoje zamówienie"});
}

void Monkey::jumpClock()
{
    constexpr std::array<std::chrono::minutes, 6> jumps{-25h, -1h, 6min, 1h, 11h, 40 * 24h};
    town_.device.clock().set(town_.device.clock().now() + anyOf(jumps));
}

void Monkey::changeNetwork()
{
    constexpr std::array refusals{"",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "store_is_closed",
                                  "delivery_not_available",
                                  "product_not_available",
                                  "too_many_orders",
                                  "invalid_request"};
    troublePercent_ = anyOf(std::array{0, 0, 0, 10, 10, 50});
    town_.town.nextOrderRefusal = anyOf(refusals);
}

void Monkey::relaunch()
{
    nlohmann::json& config = town_.town.remoteConfig;
    config["maintenance"] = oneIn(12);
    config["app_version_user"].update({{"ios", "1.0.0"}, {"android", "1.0.0"}, {"force", oneIn(2)}});
    if (oneIn(6))
        config["app_version_user"].update({{"ios", "99.0.0"}, {"android", "99.0.0"}});
    config["features"]["thank_you_page"] = !oneIn(4);
    // Without the configuration the app has no sections, and opens the home feed.
    town_.network = [this, hasConfig = !oneIn(4)](const platform::HttpRequest& request) {
        // hasConfig is drawn once per relaunch and kept in the lambda, so all requests for the
        // configuration within one launch meet the same fate here.
        return !hasConfig && request.url.ends_with("/config") ? TownPhone::Delivery{Mishap::dropped} : deliver(request);
    };
    town_.relaunch();
    town_.device.advance(anyOf(std::array{0ms, 1000ms, 1500ms}));
}

void Monkey::paint()
{
    town_.device.paintFrame();
}

void Monkey::expectRest()
{
    // New mishaps are switched off while the app settles, so what goes wrong here is left over
    // from earlier events. The old share comes back afterwards.
    const int trouble = std::exchange(troublePercent_, 0);
    phone_.touchUp();
    town_.comeToRest();
    troublePercent_ = trouble;
    // These two screens are dead ends by design.
    if (const std::string scene = town_.currentScene(); scene == "maintenance" || scene == "force_update")
        relaunch();
}

void Monkey::useWebPage()
{
    const Config::Payment& payment = town_.settings.payment;
    const std::string marker = anyOf(std::array{payment.success_marker, payment.in_progress_marker});
    note("the web page goes on");
    // On the payment page two of three visits pay through the town. The others only change the
    // address, so the app may read a success marker for an order that is still unpaid.
    if (town_.showsPaymentPage() && !oneIn(3))
        town_.pay(marker);
    else
        town_.device.web().navigate("https://bank.example.com/" + (oneIn(2) ? marker : payment.error_marker));
}

TownPhone::Delivery Monkey::deliver(const platform::HttpRequest& request)
{
    if (request.url.ends_with("/order")) {
        EXPECT_FALSE(town_.app().store_basket.isBasketEmpty()) << "an order is sent again";
        EXPECT_THAT(town_.device.http().pending(),
                    testing::Contains(testing::Field(&platform::HttpRequest::url, request.url)).Times(1))
            << "two orders are under way";
    }
    // A draw from 1 to 100 is above 0 every time, so 0 means no trouble; at 10 the draws 1 to 10
    // go on to a mishap.
    if (random_.between(1, 100) > troublePercent_)
        return {.latency = anyOf(std::array{1ms, 1ms, 30ms, 100ms, 400ms})};
    // A quarter get spoilt fields, a quarter of the remainder (3 in 16) get no mishap but the
    // longer delay, and the other 9 in 16 get one of the fixed mishaps.
    const Mishap mishap = oneIn(4) ? Mishap::someFieldsSpoilt : oneIn(4) ? Mishap::none : anyOf(fixedMishaps);
    note("  " + std::string{nameOf(mishap)} + " for " + request.url.substr(0, request.url.find('?')));
    return {mishap, Milliseconds{random_.between(1, 2000)}};
}

/// The less tapped of two texts, which leads into the corners of the app.
Point Monkey::chooseText()
{
    std::vector<platform::VisibleText> texts = visibleTexts(town_.device.stage());
    if (town_.device.systemUi().shownAlert())
        std::erase_if(texts, [](const platform::VisibleText& text) { return !text.isInAlert; });
    if (texts.empty())
        return anyPoint();
    // The scene is part of the key, so the same label on two scenes is counted apart. A text not
    // met before starts at 0.
    const auto tapsOn = [this](const platform::VisibleText& text) -> int& {
        return tapsByText_[town_.currentScene() + text.text];
    };
    // Both draws can hit the same text. With 5 and 2 earlier taps the second wins and then stands
    // at 3; on a tie the first draw is taken.
    const platform::VisibleText chosen = std::ranges::min({anyOf(texts), anyOf(texts)}, {}, tapsOn);
    ++tapsOn(chosen);
    note("  on " + chosen.text);
    return chosen.bounds.center();
}

Point Monkey::anyPoint()
{
    const platform::Stage& stage = town_.device.stage();
    return {stage.width() * random_.between(0, 999) / 1000, stage.height() * random_.between(0, 999) / 1000};
}

void Monkey::noteReach()
{
    const std::string scene = town_.currentScene();
    // The first event that ends on a new scene gives 0 and the next 1, so act may lose patience
    // from 31 on. scene_ changes only here, so lines noted during an event carry the scene it
    // began on.
    eventsOnScene_ = std::exchange(scene_, scene) == scene ? eventsOnScene_ + 1 : 0;
    ++reach_.scenes[scene];
    const auto noteOverlay = [this](const platform::Node* node) {
        if (const auto* fragment = dynamic_cast<const app_framework::FragmentContainer*>(node))
            ++reach_.overlays[fragment->moduleName];
        else if (node->asGroup() && !dynamic_cast<const app_framework::ModuleContainer*>(node))
            ++reach_.overlays[typeNameOf(*node)];
    };
    // A plain group at the top is one of the director's layers.
    for (const platform::Node* node : town_.device.stage().root().children()) {
        if (typeid(*node) == typeid(platform::Group))
            std::ranges::for_each(node->asGroup()->children(), noteOverlay);
        else
            noteOverlay(node);
    }
}

void Monkey::note(const std::string& line)
{
    trail_.push_back(std::to_string(town_.device.loop().now().count()) + " ms, " + scene_ + ": " + line);
    if (trail_.size() > trailLength)
        trail_.pop_front();
}

} // namespace fuvo
