#include "tests/journeys/journey.h"

#include <algorithm>
#include <filesystem>

#include "app/app.h"
#include "ui_framework/ui.h"

namespace fuvo {

void Journey::launch()
{
    quit();
    host_.emplace(platform::HostOptions{.device = device, .environment = environment, .dataDirectory = data_.path()},
                  platform::HeadlessHost::Pace::hurried, &credentials_);
    host_->platform().loop.unhandledErrors.subscribe(lifetime_, [this](const platform::UnhandledError& error) {
        EXPECT_TRUE(expectsCrash) << "Unhandled error: " << error.errorMessage << '\n' << error.stackTrace;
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

void Journey::chooseSection(std::string_view section)
{
    expectScene("start_section");
    phone().scrollTo(section);
    phone().tap(section);
}

void Journey::startAsNewCustomer(std::string_view section)
{
    launch();
    phone().tap("START");
    chooseSection(section);
    expectScene("my_location");
}

void Journey::enterAddress(std::string_view city, std::string_view street, std::string_view building)
{
    expectScene("my_location");
    if (const auto terms = phone().find("akceptuje regulamin")) {
        const ui_framework::Screen& screen = app().ui.screen;
        phone().tapAt({screen.contentWidth - screen.toPx(40), terms->center().y});
    }
    phone().type("Miasto", city);
    phone().type("Ulica", street);
    phone().type("Nr budynku", building);
    phone().tap("Zapisz");
    phone().answerAlert("potwierdzam");
}

void Journey::arriveOnFeed(std::string_view section)
{
    startAsNewCustomer(section);
    enterAddress();
    expectScene("category");
    settle();
}

void Journey::returnToFeed(std::string_view section)
{
    launch();
    chooseSection(section);
    expectScene("category");
    settle();
}

std::string Journey::customerId()
{
    return app().temp_data.get(temp::userObjectId);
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
