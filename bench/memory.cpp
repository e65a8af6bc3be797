#include <fstream>

#include "benchmarks.h"
#include "customer.h"

namespace bench {
namespace {

/// One of the kernel's figures for this process, in megabytes.
double megabytes(std::string_view field)
{
    std::ifstream status{"/proc/self/status"};
    std::string word;
    double kilobytes = 0;
    while (status >> word && word != field) {
    }
    if (!(status >> kilobytes))
        throw std::runtime_error("the system does not tell " + std::string{field});
    return kilobytes / 1024;
}

} // namespace

/// The peak is the resident memory of the whole process since it began, so this must run before the others. It runs at
/// its own pace, since frames that are not painted would prepare no pictures.
void cashJourney(benchmark::State& state)
{
    for (auto _ : state) {
        LiveApp app;
        arriveOnFeed(app);
        orderPizza(app);
    }
    state.counters["peak"] = megabytes("VmHWM:");
}

/// Growth is counted from the end of the first few visits, which load the menu and its pictures.
void storeVisits(benchmark::State& state)
{
    constexpr int firstVisits = 3;
    LiveApp app;
    app.hurry([&] {
        const platform::Point card = findDelicatessen(app);
        const auto visit = [&] {
            enterStore(app, card);
            app.phone().expect(productDescription);
            leaveStore(app);
        };
        for (int count = 0; count < firstVisits; ++count)
            visit();

        const double before = megabytes("VmRSS:");
        for (auto _ : state)
            visit();
        state.counters["growth"] = megabytes("VmRSS:") - before;
    });
}

} // namespace bench
