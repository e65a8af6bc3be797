/*
 * Runs the benchmarks one after another on an offscreen Qt application and turns their counters
 * into an exit status. The names are registered first, then the library hands its runs to a
 * collector, which gathers them in one table of figures. Once the library has shut down,
 * printGoals judges that table. The status is 0 when it answers true, 1 when it answers false, and
 * 2 for unrecognized arguments or an exception.
 */
#include <iostream>

#include "benchmarks.h"
#include "goals.h"
#include "timed_application.h"

namespace bench {
namespace {

/// In the order in which they run.
void registerBenchmarks()
{
    using benchmark::RegisterBenchmark;
    // Has to stay first: it reads the peak memory of the whole process, which an earlier benchmark
    // could raise.
    RegisterBenchmark("cashJourney", cashJourney)->Iterations(1);
    RegisterBenchmark("storeVisits", storeVisits)->Iterations(200);
    RegisterBenchmark("launch", launch)->Iterations(21);
    RegisterBenchmark("direct", direct);
    RegisterBenchmark("tree", tree);
    RegisterBenchmark("fling", fling)->Iterations(7);
    RegisterBenchmark("photosArriving", photosArriving)->Iterations(180);
    RegisterBenchmark("flingFeed", flingFeed, Window::phone)->Iterations(1);
    RegisterBenchmark("flingMenu", flingMenu)->Iterations(1);
    RegisterBenchmark("menuSizes", menuSizes)->Iterations(7);
    RegisterBenchmark("menuArrival", menuArrival)->Iterations(3);
    RegisterBenchmark("transitions", transitions, Window::phone)->Iterations(3);
    RegisterBenchmark("feedPhotos", feedPhotos)->Iterations(1);
    RegisterBenchmark("scaledFeed", flingFeed, Window::monitor)->Iterations(1);
    RegisterBenchmark("scaledTransitions", transitions, Window::monitor)->Iterations(3);
    RegisterBenchmark("feedAtRest", feedAtRest)->Iterations(1);
}

class FigureCollector final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // The function name leaves out suffixes such as the iteration count, so the keys
            // survive a change of that count.
            const std::string& name = run.run_name.function_name;
            std::clog << name;
            // The library gives seconds for all iterations together: 0.5 s over 200 iterations
            // becomes 2.5 ms for each.
            figures[name + ".cpu"] = run.cpu_accumulated_time * 1000 / static_cast<double>(run.iterations);
            for (const auto& [counter, value] : run.counters) {
                figures[name + '.' + counter] = value;
                std::clog << ", " << counter << ' ' << value;
            }
            std::clog << '\n';
        }
    }

    Figures figures;
};

} // namespace
} // namespace bench

int main(int argumentCount, char** arguments)
try {
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments))
        return 2;

    // Qt picks its platform plugin while the application object is built, so this must come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bench::TimedApplication application{argumentCount, arguments};
    bench::registerBenchmarks();
    bench::FigureCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    return bench::printGoals(collector.figures) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "fuvo-bench: " << error.what() << '\n';
    return 2;
}
