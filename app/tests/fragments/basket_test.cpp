/*
 * Drives the basket overlay by taps and drags, and checks the lines it shows, the total, and the
 * results it reports. Every opening hands the overlay a callback that appends to one list, so a
 * test can see both the order of the results and any surplus one.
 */
#include "app/data/glyphs.h"
#include "app/tests/support/menu_overlay.h"

namespace fuvo {
namespace {

using testing::ElementsAre;

class BasketOverlay : public MenuOverlay {
protected:
    void openBasket()
    {
        openFragment("basket", {.params = BasketParams{[this](BasketResult result) { results.push_back(result); }},
                                .is_safe = true});
        phone.wait(400ms);
    }

    void removeLine(const std::string& name)
    {
        // Every line has a bin, so the x comes from whichever bin is found and the y from the
        // line's name.
        phone.tapAt({phone.find(glyphs::bin).value().center().x, phone.find(name).value().center().y});
        phone.wait(100ms);
    }

    std::vector<BasketResult> results;
};

TEST_F(BasketOverlay, RemovesTheLineThatWasTappedWithItsOptions)
{
    addPizza("mała", "Ser");
    addPizza("średnia", "Szynka");
    openBasket();
    removeLine("Margherita | mała");

    EXPECT_FALSE(phone.showsExactly("Ser"));
    EXPECT_TRUE(phone.showsExactly("Szynka"));
    // What is left is the średnia at 28 with its Szynka at 4.
    EXPECT_EQ(total(), 28 + 4);
}

TEST_F(BasketOverlay, ClosesWithItsLastUnitWhateverPromotionsRemain)
{
    basket().addItem({.objectId = "promo", .name = "Rabat", .tag = "promotion"});
    basket().addItem(soup());
    basket().addItem(soup());
    openBasket();
    EXPECT_FALSE(phone.shows("Rabat"));
    phone.expect("x 2");
    removeLine("Żurek");
    // A single unit is shown without a count.
    EXPECT_FALSE(phone.shows("x 1"));

    removeLine("Żurek");
    tapOn("PRZEJDŹ DO KASY");
    phone.expect("Usunąłeś wszystkie przedmioty z koszyka!");
    phone.wait(400ms);
    EXPECT_THAT(results, ElementsAre(BasketResult::update));
}

TEST_F(BasketOverlay, ReportsEachWayOutOnce)
{
    basket().addItem(soup());
    openBasket();
    phone.pressBack();

    openBasket();
    phone.drag(phone.find("Żurek")->center(), {200, ui().screen.contentHeight * 0.8}, 600ms);
    phone.expectNo("Twój koszyk");

    openBasket();
    tapOn("PRZEJDŹ DO KASY");
    // The second tap must not add another `checkout`.
    tapOn("PRZEJDŹ DO KASY");
    phone.wait(1s);
    EXPECT_THAT(results, ElementsAre(BasketResult::update, BasketResult::update, BasketResult::checkout));
}

} // namespace
} // namespace fuvo
