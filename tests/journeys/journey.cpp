#include "tests/journeys/journey.h"

#include <algorithm>
#include <filesystem>

namespace fuvo {

void Journey::launch()
{
    quit();
    host_.emplace(platform::HostOptions{.device = device, .environment = environment, .dataDirectory = data_.path()},
                  platform::HeadlessHost::Pace::hurried, &credentials_);
    host_->platform().loop.unhandledErrors.subscribe(lifetime_, [](const platform::UnhandledError& error) {
        ADD_FAILURE() << "Unhandled error: " << error.errorMessage << '\n' << error.stackTrace;
        return false;
    });
    app_.emplace(*host_, settings);
}

void Journey::quit()
{
    app_.reset();
    host_.reset();
}

void Journey::uninstall()
{
    quit();
    for (const char* folder : {"/documents", "/temporary"})
        std::filesystem::remove_all(data_.path() + folder);
}

void Journey::settle()
{
    phone().waitUntil("the app's requests to end", [this] { return !host().hasRequestsInFlight(); });
}

void Journey::TearDown()
{
    if (!HasFailure() || !app_)
        return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string{test.test_suite_name()} + "." + test.name() + ".png";
    std::ranges::replace(name, '/', '-');
    phone().shot(name);
    std::cerr << "The last screen: " << std::filesystem::absolute(name).string() << '\n';
}

} // namespace fuvo
