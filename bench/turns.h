#pragma once

#include <functional>
#include <initializer_list>

#include <benchmark/benchmark.h>

namespace bench {

/// Compares sizes of one thing: each iteration of the benchmark is a round that measures every size once, in turns,
/// and the counter "of" followed by a size is the median of its rounds. Taking turns lets the machine's changes of
/// pace, which can be larger than the difference looked for, count for every size alike. `measure` answers the figure
/// of one size, and should start that size on a new phone.
void measureInTurns(benchmark::State& state, std::initializer_list<int> sizes,
                    const std::function<double(int size)>& measure);

} // namespace bench
