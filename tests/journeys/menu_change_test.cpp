#include "app/app.h"
#include "app/misc/text_forms.h"
#include "tests/journeys/checkout_journey.h"
#include "tests/journeys/network_plug.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The names of a stored order's rows.
std::vector<std::string> productNames(const json& order)
{
    std::vector<std::string> names;
    for (const json& product : order["products"])
        names.push_back(product["name"]);
    return names;
}

/// The pizzeria's menu changes under the basket, so that no other customer's journey may see it.
struct MenuChangeJourney : CheckoutJourney {
    MenuChangeJourney() : CheckoutJourney(LocalBackend::Instance::ownMenu) {}

    /// The store gives the dish a weekly window that it is outside of, whatever the hour and the day.
    void stopServing(const std::string& productId)
    {
        json days{{"objectId", productId}};
        for (const char* day : {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"})
            days[day] = {
                {"is_active", false}, {"start", {{"hour", 0}, {"min", 0}}}, {"stop", {{"hour", 0}, {"min", 0}}}};
        backend.create("AvailabilityTimes", days);
        backend.update("Product", productId,
                       {{"availabilityTimes",
                         {{"__type", "Pointer"}, {"className", "AvailabilityTimes"}, {"objectId", productId}}}});
    }
};

TEST_F(MenuChangeJourney, ADishThatStopsBeingServedInTheBasketIsTakenOutAndTheRestIsOrdered)
{
    enterStore("PIZZERIA BELLA WISŁA");
    for (const char* dish : {"Spaghetti bolognese", "Sałatka grecka", "Tiramisu"})
        addToBasket(dish);
    stopServing("pizzeria-spaghetti");

    goToCheckout();
    phone().expect("Uwaga");
    EXPECT_THAT(
        phone().alertTexts(),
        ElementsAre("Uwaga", "Niektóre produkty z koszyka nie są już dostępne, więc zostały z niego usunięte.", "ok"));
    phone().answerAlert("ok");
    completeAddress();
    phone().scrollTo("Zamówienie: 40.5 zł");
    phone().expectNo("Spaghetti bolognese");
    choose("BLIK", "Gotówką");
    order("46.5");
    expectScene("thank_you");

    EXPECT_THAT(productNames(expectStoredOrder("46.5")), UnorderedElementsAre("Sałatka grecka", "Tiramisu"));
}

/// The pizzeria's stock runs out under the basket, on a backend of its own, while the app reads its menu slowly.
struct SellOutJourney : CheckoutJourney {
    SellOutJourney() : CheckoutJourney(LocalBackend::Instance::ownStock) { settings.api.host = plug.address(); }

    NetworkPlug plug{settings.api.host};
};

TEST_F(SellOutJourney, ADishThatSellsOutInTheBasketIsTakenOutEvenWhenTheOrderIsTappedBeforeTheMenuIsRead)
{
    enterStore("PIZZERIA BELLA WISŁA");
    for (const char* dish : {"Spaghetti bolognese", "Sałatka grecka", "Tiramisu"})
        addToBasket(dish);
    goToCheckout();
    completeAddress();
    choose("BLIK", "Gotówką");
    phone().pressBack();
    expectScene("store");

    // The last plates go to another customer, and this phone's reads of the menu take their time.
    backend.update("Product", "pizzeria-spaghetti", {{"stock", 0}});
    // Slower than the confirmation counts down, so that an order confirmed at once would go before the menu is read.
    plug.slow("/classes/Product", 12s);
    goToCheckout();
    phone().tap("zamów: 77.5 zł");
    phone().expect("Niektóre produkty z koszyka nie są już dostępne");
    EXPECT_THAT(
        phone().alertTexts(),
        ElementsAre("Uwaga", "Niektóre produkty z koszyka nie są już dostępne, więc zostały z niego usunięte.", "ok"));
    phone().answerAlert("ok");
    EXPECT_THAT(storedOrders(), testing::IsEmpty());
    phone().scrollTo("Zamówienie: 40.5 zł");
    phone().expectNo("Spaghetti bolognese");
    order("46.5");
    expectScene("thank_you");

    EXPECT_THAT(productNames(expectStoredOrder("46.5")), UnorderedElementsAre("Sałatka grecka", "Tiramisu"));
}

} // namespace
} // namespace fuvo
