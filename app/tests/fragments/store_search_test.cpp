/*
 * Drives the product search of a store by typing and tapping on a simulated phone. The fixture's
 * search() opens the fragment over a soup and a pizza, types a text and waits 100 ms. Each test
 * then taps what is left on the screen and checks the basket.
 */
#include "app/data/glyphs.h"
#include "app/tests/support/menu_overlay.h"

namespace fuvo {
namespace {

using testing::IsEmpty;

class StoreSearch : public MenuOverlay {
protected:
    void search(const std::string& text, StorePtr store = openStore())
    {
        const ProductList products{std::make_shared<Product>(soup()), std::make_shared<Product>(pizza())};
        openFragment("store_search", {.params = StoreSearchParams{products, std::move(store)}});
        phone.expect("wpisz nazwę produktu aby wyszukać");
        phone.insertText(text);
        phone.wait(100ms);
    }
};

TEST_F(StoreSearch, AddsAHitAtOnceOrThroughItsOverlay)
{
    search("żur");
    EXPECT_FALSE(phone.shows("Margherita"));
    phone.tap(glyphs::plusCircle);
    phone.tap(glyphs::plusCircle);
    EXPECT_TRUE(phone.showsExactly("2"));
    phone.insertText("x");
    phone.expect("Niestety, nie znaleźliśmy nic co pasuje");
    phone.pressBack();

    search("MARG");
    phone.tap(glyphs::plusCircle);
    phone.tap(addButton);
    phone.wait(600ms);
    EXPECT_TRUE(phone.showsExactly("1"));
    // Two soups at 12.5 and one pizza at 22 make 47.
    EXPECT_EQ(total(), 2 * 12.5 + 22);
}

TEST_F(StoreSearch, AddsNothingFromAClosedOrUnverifiedStore)
{
    // Each pass takes a newly made store and clears one flag through the member pointer, so either
    // flag alone has to block adding.
    for (bool Store::*flag : {&Store::isOpen, &Store::isVerified}) {
        const StorePtr store = openStore();
        (*store).*flag = false;
        search("żur", store);
        EXPECT_FALSE(phone.shows(glyphs::plusCircle));
        phone.tap("12.5 zł");
        phone.tap("LOKAL JEST ZAMKNIĘTY");
        app().removeOverlay({}, true);
    }
    EXPECT_THAT(basket().getItems(), IsEmpty());
}

} // namespace
} // namespace fuvo
