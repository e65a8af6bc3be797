/*
 * Plays a customer on a simulated phone: it starts and stops the app on a headless host, then
 * walks it from screen to screen by tapping and typing. The longer steps are built from the
 * shorter ones, and each expects to begin on the screen where the one before it ended. The app is
 * built on the host, so both are replaced together at each launch, while the data directory and
 * the credentials belong to the journey and outlast them.
 */
#include "tests/journeys/journey.h"

#include <algorithm>
#include <filesystem>

#include "app/app.h"
#include "app/data/glyphs.h"
#include "app/data/requests/orders.h"
#include "ui_framework/ui.h"

namespace fuvo {

void Journey::launch()
{
    quit();
    host_.emplace(
        platform::HostOptions{
            .device = device, .environment = environment, .dataDirectory = data_.path(), .timeZone = timeZone},
        platform::HeadlessHost::Pace::hurried, &credentials_);
    // Subscribed before the app is built, so that errors during its start count as well. The
    // handler reads expectsCrash when an error arrives, so a test can still set it after
    // launching.
    host_->platform().loop.unhandledErrors.subscribe(lifetime_, [this](const platform::UnhandledError& error) {
        EXPECT_TRUE(expectsCrash) << "Unhandled error: " << error.errorMessage << '\n' << error.stackTrace;
        return false;
    });
    app_.emplace(*host_, settings);
}

void Journey::quit()
{
    // The app was built on the host, so it has to go first.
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
    phone().scrollAndTap(section);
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
    if (phone().shows("akceptuje regulamin"))
        flipSwitchOf("akceptuje regulamin");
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
    goOnToFeed(section);
}

void Journey::goOnToFeed(std::string_view section)
{
    chooseSection(section);
    expectScene("category");
    settle();
}

void Journey::flipSwitchOf(std::string_view row)
{
    const ui_framework::Screen& screen = app().ui.screen;
    // Taps 40 units, scaled to pixels, in from the right edge at the height of the row's text, so
    // the text must be on the screen by then.
    phone().tapAt({screen.contentWidth - screen.toPx(40), phone().find(row).value().center().y});
}

void Journey::openAccount()
{
    phone().tap(glyphs::person);
    expectScene("my_account");
}

void Journey::registerAs(std::string_view email)
{
    openAccount();
    phone().tap("Rejestracja");
    expectScene("register");
    phone().type("email", email);
    phone().type("hasło", accountPassword);
    flipSwitchOf("Ustawiając");
    phone().tap("Zapisz");
    goOnToFeed();
}

void Journey::logOut()
{
    openAccount();
    phone().tap("Wyloguj");
    expectScene("start_search_type");
}

PlacedOrder Journey::placeOrder(const std::string& promoCodeId)
{
    std::optional<PlacedOrder> placed;
    const platform::Lifetime waiting;
    // The callback writes into the local variable by reference, so this method must not return
    // before the answer has come; the wait below sees to that.
    app().api.get(requests::order, waiting,
                  {.query = {.delivery_address = {.phone_number = "48600100200"},
                             .selected_delivery_type = DeliveryType::collect,
                             .selected_payment_method = PaymentMethod::cash,
                             .item_object_id = {{.objectId = "pizzeria-spaghetti", .quantity = 2}},
                             .store_object_id = "pizzeria",
                             .promo_code_object_id = promoCodeId},
                   .onSuccess = [&placed](const PlacedOrder& answer) { placed = answer; }});
    phone().waitUntil("the order", [&placed] { return placed.has_value(); });
    return *placed;
}

std::string Journey::customerId()
{
    return app().temp_data.get(temp::userObjectId);
}

void Journey::TearDown()
{
    // This runs before the members are destroyed, so the last screen can still be drawn. After
    // quit there is no app left to draw.
    if (!HasFailure() || !app_)
        return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string{test.test_suite_name()} + "." + test.name() + ".png";
    // Parameterized tests have slashes in their names, which would read as folders: A/B.C/0.png
    // becomes A-B.C-0.png.
    std::ranges::replace(name, '/', '-');
    phone().shot(name);
    std::cerr << "The last screen: " << std::filesystem::absolute(name).string() << '\n';
}

} // namespace fuvo
