#pragma once

#include <map>
#include <string>

namespace bench {

/// What one run measured, by "benchmark.counter". A benchmark's processor time for one iteration is its counter "cpu".
using Figures = std::map<std::string, double>;

/// Prints a row for each goal whose figures were measured, and answers whether all of those are met.
[[nodiscard]] bool printGoals(const Figures& figures);

} // namespace bench
