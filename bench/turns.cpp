/*
 * Collects one figure per size and round, then reports each size's median.
 */
#include "turns.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace bench {

void measureInTurns(benchmark::State& state, std::initializer_list<int> sizes,
                    const std::function<double(int size)>& measure)
{
    std::map<int, std::vector<double>> figures;
    for (auto _ : state) {
        for (const int size : sizes)
            figures[size].push_back(measure(size));
    }
    for (auto& [size, values] : figures) {
        // Of 7 rounds this is index 3; of an even number, the upper of the middle two. Only this
        // element needs its sorted place.
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::ranges::nth_element(values, middle);
        state.counters["of" + std::to_string(size)] = *middle;
    }
}

} // namespace bench
