#pragma once

#include <cstdint>

namespace platform {

/// A repeatable random generator for ids and slogans. Not for secrets.
class Random {
public:
    void seed(std::uint64_t value) { state_ = value; }

    /// A whole number from `lowest` to `highest`, both included.
    [[nodiscard]] int between(int lowest, int highest);

private:
    std::uint64_t state_ = 0;
};

} // namespace platform
