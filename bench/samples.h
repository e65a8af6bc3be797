/*
 * Keeps measured times in ascending order, so that a percentile is one index lookup.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

/// Measured times, told in milliseconds. Asking an empty set throws.
class Samples {
public:
    void add(Clock::duration time)
    {
        const double milliseconds = std::chrono::duration<double, std::milli>{time}.count();
        // Inserting after equal values keeps the order without a sort before each question.
        sorted_.insert(std::ranges::upper_bound(sorted_, milliseconds), milliseconds);
    }

    [[nodiscard]] double percentile(double percent) const
    {
        if (sorted_.empty())
            throw std::logic_error("nothing was measured");
        // The nearest rank, never a mean of two: for 7 times, 50 percent gives ceil(3.5) = 4,
        // index 3. The percentage must be above 0 and at most 100.
        return sorted_[static_cast<std::size_t>(std::ceil(percent / 100 * count())) - 1];
    }

    [[nodiscard]] double median() const { return percentile(50); }
    [[nodiscard]] double longest() const { return percentile(100); }
    [[nodiscard]] double count() const { return static_cast<double>(sorted_.size()); }

private:
    std::vector<double> sorted_;
};

} // namespace bench
