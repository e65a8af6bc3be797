#pragma once

#include <deque>
#include <map>
#include <string>

#include "tests/faults/hungry_customer.h"
#include "tests/faults/town_phone.h"

namespace fuvo {

/// What monkeys have got to, with the number of events after which each screen was showing.
struct Reach {
    std::map<std::string, int> scenes;
    std::map<std::string, int> overlays; ///< Fragments by their names, and popups by their types.
    int events = 0;
    int orders = 0;
};

/// Uses a new phone at random, on a network that comes and goes. The seed decides everything, the phone's look too.
class Monkey {
public:
    Monkey(int seed, Reach& reach);

    /// An event is one whole action, such as a tap or a drag. Stops at the first fault, which fails the test.
    void run(int events);

private:
    void act();
    void tapText();
    void tapBesideText();
    void tapAnywhere();
    void tapTwice();
    void drag();
    void swipeFromEdge();
    void leaveFingerDown();
    void type();
    void pressBack();
    void turnBackAtOnce();
    void pursueOrder();
    void suspendAndResume();
    void receivePush();
    void jumpClock();
    void changeNetwork();
    void relaunch();
    void paint();
    void expectRest();
    void useWebPage();

    [[nodiscard]] TownPhone::Delivery deliver(const platform::HttpRequest& request);
    [[nodiscard]] platform::Point chooseText();
    [[nodiscard]] platform::Point anyPoint();
    [[nodiscard]] bool oneIn(int count) { return random_.between(1, count) == 1; }
    template <class Choices>
    [[nodiscard]] auto anyOf(const Choices& choices)
    {
        return choices[random_.between(0, static_cast<int>(choices.size()) - 1)];
    }

    void noteReach();
    void note(const std::string& line);

    const int seed_;
    Reach& reach_;
    platform::Random random_;
    TownPhone town_;
    platform::Driver& phone_ = town_.phone;
    HungryCustomer customer_;
    int troublePercent_ = 0;
    int errandSteps_ = 0;
    std::string scene_;
    int eventsOnScene_ = 0;
    std::map<std::string, int> tapsByText_;
    std::deque<std::string> trail_; ///< The latest events and mishaps.
};

} // namespace fuvo
