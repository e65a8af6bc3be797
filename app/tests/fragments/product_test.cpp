/*
 * Drives the product overlay by taps and compares what it shows with what lands in the basket. The
 * fake backend answers the query for options, and a test can hold, fail or replace that answer
 * before the overlay opens. `attempts` separates a tap that the overlay turns down itself from one
 * that gets as far as the basket and is refused there.
 */
#include <functional>
#include <set>

#include "app/tests/support/menu_overlay.h"

namespace fuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ProductOverlay = MenuOverlay;

TEST_F(ProductOverlay, ChargesThePriceThatItShows)
{
    openProduct(pizza());
    phone.expect("DODAJ DO KOSZYKA | 22 zł");
    phone.scrollAndTap("Ser");
    phone.scrollAndTap("duża");
    phone.expect("+5.2 zł");
    // The option's price follows the size: 34.9 + 5.2 for duża, then 28 + 3 for średnia.
    phone.expect("| 40.1 zł");
    phone.scrollAndTap("średnia");
    phone.expect("+3 zł");
    phone.expect("| 31 zł");

    phone.tap(addButton);
    phone.expectNo(addButton);
    EXPECT_EQ(total(), 31);
    EXPECT_EQ(basket().getItems().front().name, "Margherita | średnia");
    EXPECT_EQ(attempts, 1);
}

TEST_F(ProductOverlay, AddsOnceOnADoubleTap)
{
    openProduct(soup());
    tapOn(addButton);
    tapOn(addButton);
    phone.expectNo(addButton);
    // One soup costs 12.5; a second one would make it 25.
    EXPECT_EQ(total(), 12.5);
}

TEST_F(ProductOverlay, SaysWhyAChoiceIsRefused)
{
    openProduct(pizza({"extras", "sauces"}));
    phone.scrollAndTap("ogromna");
    phone.expect("ogromna jest w tej chwili nie dostepne");
    for (const char* extra : {"Ser", "Szynka", "Oliwki"})
        phone.scrollAndTap(extra);
    phone.expect("Limit to 2");

    phone.tap(addButton);
    phone.expect("dodaj wymagany dodatek");
    EXPECT_EQ(attempts, 0);
    phone.wait(500ms);
    phone.tap("Czosnkowy");
    phone.tap(addButton);
    // The refused size leaves the first one at 22. Ser and Szynka add 2 + 4, Oliwki was over the
    // limit, and the sauce costs nothing.
    EXPECT_EQ(total(), 22 + 2 + 4);
}

TEST_F(ProductOverlay, AddsNothingUntilTheOptionsHaveArrived)
{
    // Has to come before the overlay opens, since opening it sends the query.
    backend.query("Product").hold();
    openProduct(pizza());
    phone.scrollAndTap("duża");
    phone.tap(addButton);
    EXPECT_THAT(basket().getItems(), IsEmpty());

    backend.query("Product").release(optionRecords());
    phone.wait(100ms);
    phone.scrollAndTap("Oliwki");
    phone.tap(addButton);
    // 34.9 + 1 is a sum of fractions, so it is compared with a tolerance.
    EXPECT_DOUBLE_EQ(total(), 35.9);
}

TEST_F(ProductOverlay, AddsNothingWhenTheOptionsFailAndSaysWhyOnce)
{
    // Kept as functions, because a failure has to be set up right before its own opening.
    const std::vector<std::pair<std::function<void()>, std::string>> failures{
        {[this] { backend.query("Product").failTransport(); }, failureToast()},
        {[this] { backend.query("Product").refuse(107); }, "Niedozwolone zapytanie"},
    };
    for (const auto& [fail, reason] : failures) {
        SCOPED_TRACE(reason);
        fail();
        openProduct(pizza());
        // Toasts wait for each other, so both are looked for until the first has gone.
        std::set<std::string> said;
        // Watches for 40 ticks of 100 ms, about 4 seconds. The set folds repeated sightings of one
        // toast together, so the check below is that no other reason turned up.
        for (int tick = 0; tick < 40; ++tick, phone.wait(100ms)) {
            for (const std::string& toast : {failureToast(), std::string{"Niedozwolone zapytanie"}}) {
                if (phone.shows(toast))
                    said.insert(toast);
            }
        }
        EXPECT_THAT(said, ElementsAre(reason));
        phone.tap(addButton);
        EXPECT_THAT(basket().getItems(), IsEmpty());
        phone.pressBack();
        phone.wait(500ms);
    }
}

TEST_F(ProductOverlay, KeepsTheMenuForTwoMinutes)
{
    // The pauses add up: after 100 s the kept menu still serves, and after 121 s the two minutes
    // are over and a second query goes out. `requests` is the running count.
    for (const auto& [pause, requests] : {std::pair{0s, 1u}, {100s, 1u}, {21s, 2u}}) {
        phone.wait(pause);
        openProduct(pizza());
        phone.pressBack();
        EXPECT_EQ(backend.query("Product").count(), requests);
    }
}

TEST_F(ProductOverlay, AddsNothingThatCannotBeOrdered)
{
    openProduct(pizza(), false);
    phone.scrollAndTap("duża");
    phone.tap("LOKAL JEST ZAMKNIĘTY");
    phone.pressBack();

    Product product = soup();
    product.status = 1;
    openProduct(product);
    phone.tap("CHWILOWO NIEDOSTĘPNY");
    phone.pressBack();
    // Neither the closed store nor the unavailable product let a tap through to the basket.
    EXPECT_EQ(attempts, 0);

    // With status 0 the add button is back, so the tap counts as an attempt, and the empty stock
    // is what refuses it. The overlay stays open.
    product.status = product.stock = 0;
    openProduct(product);
    phone.tap(addButton);
    phone.expect("NIE można więcej dodać.");
    phone.wait(500ms);
    EXPECT_TRUE(phone.shows(addButton));
    EXPECT_EQ(attempts, 1);
    EXPECT_THAT(basket().getItems(), IsEmpty());
}

TEST_F(ProductOverlay, AnOptionTakesAUnitOfItsOwnStock)
{
    nlohmann::json options = optionRecords();
    options[2]["stock"] = 1;
    backend.query("Product").answer(options);
    addPizza("duża", "Ser");
    addPizza("duża", "Ser");
    phone.expect("NIE można więcej dodać.");
    // The second pizza is refused whole: the single unit of cheese is used up, and no pizza goes
    // in without it.
    EXPECT_EQ(basket().getItemQuantity("pizza"), 1);
    EXPECT_EQ(basket().getItemQuantity("cheese"), 1);
}

TEST_F(ProductOverlay, DescribesTheProductAndClosesOnAPull)
{
    Product product = soup();
    product.originalPrice = 15;
    product.weight = 250;
    product.diets = {"keto", "vegan"};
    product.spiceLevel = 3;
    product.markings.heating_required = true;
    openProduct(product);
    for (const char* text : {"15 zł", "12.5 zł", "0.25kg", "vegan", "bardzo ostre", "wymaga podgrzania"})
        EXPECT_TRUE(phone.showsExactly(text)) << text;
    // Of the two diets set above, just vegan is shown.
    EXPECT_FALSE(phone.shows("keto"));

    phone.drag({200, 200}, {200, ui().screen.contentHeight * 0.8}, 600ms);
    phone.expectNo(addButton);
    EXPECT_EQ(attempts, 0);
}

} // namespace
} // namespace fuvo
