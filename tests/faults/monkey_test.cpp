#include <cstdlib>
#include <iostream>

#include "tests/faults/monkey.h"

namespace fuvo {
namespace {

/// Each seed has a phone of its own and at most this many events, so that any fault is quick to repeat.
constexpr int eventsPerSeed = 1000;

int setting(const char* variable, int standard)
{
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : standard;
}

void print(const char* title, const std::map<std::string, int>& counts)
{
    std::cout << title << ':';
    for (const auto& [name, count] : counts)
        std::cout << ' ' << name << '=' << count;
    std::cout << '\n';
}

// FUVO_MONKEY_SEED is the first seed and FUVO_MONKEY_EVENTS the length. Even seeds get an Android phone, odd an iPhone.
TEST(Monkey, BreaksNothing)
{
    const int events = setting("FUVO_MONKEY_EVENTS", 4 * eventsPerSeed);
    Reach reach;
    for (int seed = setting("FUVO_MONKEY_SEED", 0); reach.events < events && !HasFailure(); ++seed) {
        std::cout << "Seed " << seed << std::endl; // A sanitizer's report ends the program without a word of it.
        Monkey{seed, reach}.run(std::min(eventsPerSeed, events - reach.events));
    }

    std::cout << reach.events << " events placed " << reach.orders << " orders.\n";
    print("Scenes", reach.scenes);
    print("Overlays", reach.overlays);
    // Monkeys that stay on the first screens break nothing, and prove nothing either.
    if (events >= 4 * eventsPerSeed) {
        EXPECT_GT(reach.orders, 0);
        EXPECT_GT(reach.scenes["checkout"], 0);
    }
}

} // namespace
} // namespace fuvo
