#include "platform/services/random.h"

#include <limits>
#include <stdexcept>

#include <QRandomGenerator>

namespace platform {

Random Random::fromSystem()
{
    return Random{SystemSource{}};
}

int Random::between(int lowest, int highest)
{
    if (lowest > highest)
        throw std::invalid_argument("the range of a random number is empty");

    const auto choices = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    // Draws above the last whole round of choices would favour the lowest numbers.
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t fairLimit = most - (most % choices + 1) % choices;
    std::uint64_t bits = draw();
    while (bits > fairLimit)
        bits = draw();
    return static_cast<int>(lowest + static_cast<std::int64_t>(bits % choices));
}

std::uint64_t Random::draw()
{
    if (!state_)
        return QRandomGenerator::system()->generate64();

    // SplitMix64: unlike the standard engines and distributions, it gives the same numbers with every compiler.
    std::uint64_t bits = *state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace platform
