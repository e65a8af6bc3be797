#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double frameBudget = 16;

/// One table of every benchmark's processor time for a frame, as a multiple of the one named "direct". A benchmark
/// states its goal with a counter: "ratioLimit" is the multiple it may reach, "worstFrame" its longest frame in ms,
/// "limitToPrevious" the multiple of the benchmark before it, "latencyLimit" the ms that its "latency" may reach.
class RatioTable final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { runs_.insert(runs_.end(), runs.begin(), runs.end()); }

    void Finalize() override
    {
        const auto direct =
            std::ranges::find(runs_, "direct", [](const Run& run) { return run.run_name.function_name; });
        std::printf("%-24s %10s %10s  %s\n", "benchmark", "ms a frame", "x direct", "goal");
        const Run* previous = nullptr;
        for (const Run& run : runs_) {
            const double ratio = direct == runs_.end() ? 0 : milliseconds(run) / milliseconds(*direct);
            std::printf("%-24s %10.2f %10.2f", run.run_name.function_name.c_str(), milliseconds(run), ratio);
            if (const auto limit = run.counters.find("ratioLimit"); limit != run.counters.end())
                std::printf("  at most %.1f x: %s", limit->second.value, verdict(ratio <= limit->second.value));
            if (const auto limit = run.counters.find("limitToPrevious"); limit != run.counters.end() && previous) {
                const double growth = milliseconds(run) / milliseconds(*previous);
                std::printf("  %.2f x %s, at most %.1f: %s", growth, previous->run_name.function_name.c_str(),
                            limit->second.value, verdict(growth <= limit->second.value));
            }
            if (const auto worst = run.counters.find("worstFrame"); worst != run.counters.end()) {
                std::printf("  worst frame %.1f ms, at most %.0f: %s", worst->second.value, frameBudget,
                            verdict(worst->second.value <= frameBudget));
            }
            if (const auto limit = run.counters.find("latencyLimit"); limit != run.counters.end()) {
                const double latency = run.counters.at("latency").value;
                std::printf("  shown after %.1f ms, at most %.0f: %s", latency, limit->second.value,
                            verdict(latency <= limit->second.value));
            }
            std::printf("\n");
            previous = &run;
        }
    }

    [[nodiscard]] bool areGoalsMet() const { return areGoalsMet_; }

private:
    static double milliseconds(const Run& run)
    {
        return run.cpu_accumulated_time * 1000 / static_cast<double>(run.iterations);
    }

    const char* verdict(bool isMet)
    {
        areGoalsMet_ = areGoalsMet_ && isMet;
        return isMet ? "met" : "MISSED";
    }

    std::vector<Run> runs_;
    bool areGoalsMet_ = true;
};

} // namespace

int main(int argumentCount, char** arguments)
{
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments))
        return 2;
    RatioTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return table.areGoalsMet() ? 0 : 1;
}
