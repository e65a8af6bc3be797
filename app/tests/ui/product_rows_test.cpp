/*
 * Draws product rows over a menu and checks which price, stock and button each product gets, and
 * how a tap on the button counts. The phone reads the texts of the whole screen, so a row's group
 * must be removed before the next one is drawn.
 */
#include "app/data/glyphs.h"
#include "app/tests/support/menu_overlay.h"
#include "app/ui/item_row.h"
#include "app/ui/menu_row.h"
#include "platform/display/stage.h"

namespace fuvo {
namespace {

using testing::ElementsAre;

class ProductRows : public MenuOverlay {
protected:
    platform::Group& addPlace()
    {
        auto& place = ui().platform.stage.root().add<platform::Group>();
        place.setPosition(ui().screen.contentWidth / 2, ui().screen.contentHeight / 2);
        return place;
    }
};

TEST_F(ProductRows, ShowWhatCanBeOrderedAndAtWhatPrice)
{
    // The first case shows both prices, the stock and a button. A stock of 0 keeps the price but
    // loses the button, and a status of 1 leaves only the notice. The two tagged products at price
    // 0 show nothing, while a promotion at 9 is sold like any product.
    const std::pair<Product, std::vector<std::string>> cases[]{
        {{.price = 12.5, .originalPrice = 15, .stock = 3}, {"15 zł", "12.5 zł", "z 3 szt.", glyphs::plusCircle}},
        {{.price = 12, .stock = 0}, {"12 zł"}},
        {{.price = 12, .status = 1}, {"chwilowo niedostępne"}},
        {{.price = 0, .tag = "free_delivery"}, {}},
        {{.price = 0, .tag = "promotion", .rule = {.minimum_item_count = 2}}, {}},
        {{.price = 9, .tag = "promotion"}, {"9 zł", glyphs::plusCircle}},
    };
    for (const auto& [product, texts] : cases) {
        auto& place = addPlace();
        place.add<StoreProductRow>(ui(), menuRowOptions(ui(), product, isOrderable(product)));
        EXPECT_THAT(phone.texts(), testing::UnorderedElementsAreArray(texts));
        place.remove();
    }
}

TEST_F(ProductRows, ItemRowsCountInEveryStyle)
{
    using enum ItemRow::Style;
    for (const ItemRow::Style style : {tile, row, rowNoImage, basket, variant}) {
        SCOPED_TRACE(static_cast<int>(style));
        // The row hands its counter's text to the callback, which writes the new count itself. The
        // counter starts at 6, so 7 proves that the callback was given the right text.
        const auto countToSeven = [](const platform::Ref<platform::Text>& counter) { counter->setText("7"); };
        auto& place = addPlace();
        place.add<ItemRow>(
            ui(),
            {.config = {.style = style}, .add = QuantityButton{true, countToSeven}, .counter = CountPart{6, true}});
        // The basket style has a plain plus where the other styles have one in a circle.
        tapOn(style == basket ? glyphs::plus : glyphs::plusCircle);
        EXPECT_TRUE(phone.showsExactly("7"));
        // The 1 is the amount just added, shown beside the total for a moment and expected to be
        // gone after 600 ms.
        EXPECT_TRUE(phone.showsExactly("1"));
        phone.wait(600ms);
        EXPECT_FALSE(phone.showsExactly("1"));
        place.remove();
    }
}

TEST_F(ProductRows, ItemRowsCountNothingWhenTheAppIsSuspendedUnderTheFinger)
{
    using enum ItemRow::Style;
    for (const ItemRow::Style style : {tile, row, rowNoImage, basket, variant}) {
        SCOPED_TRACE(static_cast<int>(style));
        int added = 0;
        auto& place = addPlace();
        place.add<ItemRow>(ui(), {.config = {.style = style},
                                  .add = QuantityButton{true, [&](const platform::Ref<platform::Text>&) { ++added; }},
                                  .counter = CountPart{6, true}});
        // A row without its button makes value() throw, so the test cannot pass by touching
        // nothing.
        phone.touchDown(phone.find(style == basket ? glyphs::plus : glyphs::plusCircle).value().center());
        // The suspension comes between finger down and finger up, so the release after resuming
        // must not complete the tap.
        phone.suspend();
        phone.resume();
        phone.touchUp();
        EXPECT_EQ(added, 0);
        EXPECT_FALSE(phone.showsExactly("1"));
        place.remove();
    }
}

} // namespace
} // namespace fuvo
