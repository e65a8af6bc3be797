/*
 * Tests the basket scene by filling the basket, opening the scene and tapping on it. The checks
 * compare the screen with the basket's own items and total. They cover the rows, a product's
 * picture, adding a product again and the way out of an empty basket.
 */
#include "app/data/glyphs.h"
#include "app/tests/support/menu_overlay.h"

namespace fuvo {
namespace {

using BasketScreen = MenuOverlay;

TEST_F(BasketScreen, AddsAgainFromThePlainProduct)
{
    app().temp_data.set(temp::store, openStore());
    addPizza("duża", "Ser");
    open("basket");
    // The plus opens the product without the size and extra chosen before, so the button offers
    // the small pizza at 22 and the total becomes 34.9 + 5.2 + 22 = 62.1.
    phone.tap(glyphs::plusCircle);
    phone.tap("DODAJ DO KOSZYKA | 22 zł");
    phone.wait(400ms);

    EXPECT_TRUE(phone.showsExactly("2"));
    EXPECT_EQ(basket().getItems().back().name, "Margherita | mała");
    EXPECT_DOUBLE_EQ(total(), 34.9 + 5.2 + 22);
}

TEST_F(BasketScreen, OpensThePictureFromTheRightEdgeAndTheProductFromElsewhere)
{
    Product product = soup();
    product.imageUrlAdmin = {"123456789_soup.png", "https://files.example/soup.png"};
    basket().addItem(product);
    open("basket");
    const platform::Point edge{ui().screen.contentWidth - ui().screen.toPx(90), phone.find("Żurek")->center().y};
    const platform::Color page = phone.colorAt(edge);

    phone.tapAt(edge);
    phone.wait(300ms);
    EXPECT_LT(phone.colorAt(edge).red, 0.5);
    // While the picture is open this tap just closes it: the page colour returns and the total
    // stays 12.5, so no second soup was added.
    tapOn(glyphs::plusCircle);
    EXPECT_EQ(phone.colorAt(edge), page);
    EXPECT_EQ(total(), 12.5);

    phone.tap("12.5 zł");
    phone.expect("LOKAL JEST ZAMKNIĘTY");
}

TEST_F(BasketScreen, ListsAProductOnceAndNoFreePromotion)
{
    addPizza("mała", "Ser");
    addPizza("duża", "Szynka");
    basket().addItem({.objectId = "promo", .name = "Rabat", .price = 0, .tag = "promotion"});
    open("basket");
    // Both variants of the pizza share one row, which shows their count.
    EXPECT_TRUE(phone.showsExactly("2"));
    for (const char* text : {"duża", "Ser", "Rabat"})
        EXPECT_FALSE(phone.shows(text)) << text;
}

TEST_F(BasketScreen, LeavesWhenThereIsNothingToList)
{
    standIn("home");
    open("home");
    app().goTo("basket");
    phone.expect("Usunąłeś wszystkie przedmioty z koszyka!");
    EXPECT_EQ(currentScene(), "home");
}

} // namespace
} // namespace fuvo
