#include "platform/services/random.h"

#include <stdexcept>

namespace platform {

int Random::between(int lowest, int highest)
{
    if (lowest > highest)
        throw std::invalid_argument("the range of a random number is empty");

    // SplitMix64: unlike the standard distributions, it gives the same numbers with every compiler.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;

    const auto choices = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(bits % choices));
}

} // namespace platform
