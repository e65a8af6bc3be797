/*
 * Exercises the basket from adding products to following a changed menu. Rows are found by the uid
 * that addItem returns or by product id, and options added with addVariant belong to a product's
 * row and leave with it. followMenu brings prices, sizes and categories up to date and drops
 * offers whose terms have changed, while withdraw takes out rows that the menu cannot serve for a
 * number of days. The promotion's discount and the strip with the total are checked against the
 * same basket.
 */
#include "app/services/promo.h"
#include "app/tests/support/test_app.h"

namespace fuvo {
namespace {

using namespace testing;

class BasketTest : public TestApp {
protected:
    Basket& basket = app().store_basket;

    const Product soup{.objectId = "soup", .name = "Zupa", .price = 12.5};
    // The position of a size and its tag are separate things: "l" is second here, and later tests
    // move it or list it first on an option.
    const Product pizza{
        .objectId = "pizza", .name = "Pizza", .price = 20, .modifiers = {{"mała", 22, "s"}, {"duża", 31, "l"}}};
    const Product promotion{.objectId = "promotion", .price = 1, .tag = "promotion"};

    // Puts the strip in the middle of the stage, where a simulated tap can reach it.
    platform::Group& addStrip(std::function<void()> onTap = {})
    {
        auto& strip = basket.newStatusUi(device.stage().root(), "store", std::move(onTap));
        strip.setPosition(device.stage().centerX(), device.stage().centerY());
        return strip;
    }
};

TEST_F(BasketTest, PlainProductsShareARowAndProductsWithChoicesDoNot)
{
    // addItem returns the uid of the row it used. Equal uids mean that the second soup raised the
    // quantity, while each pizza opened a row, so the total is 2 * 12.5 + 2 * 20 = 65.
    EXPECT_EQ(basket.addItem(soup), basket.addItem(soup));
    EXPECT_NE(basket.addItem(pizza), basket.addItem(pizza));
    EXPECT_THAT(basket.getItems(), SizeIs(3));
    EXPECT_EQ(basket.getItemQuantity("pizza"), 2);
    EXPECT_EQ(totalPrice(basket.getItems()), 65);

    // Copied before the removals, which change the list. The pizza added last goes first, so the
    // uid left has to be this one, and removing a soup lowers its quantity by one.
    const BasketItem firstPizza = basket.getItems()[1];
    basket.removeItem(pizza);
    basket.removeItem(soup);
    EXPECT_EQ(basket.getItem("pizza")->uid, firstPizza.uid);
    EXPECT_EQ(basket.getItemQuantity("soup"), 1);
}

TEST_F(BasketTest, AnAutomaticRowComesOnceAndCostsButDoesNotCount)
{
    int changes = 0;
    basket.subscribe(app().lifetime, {.callback = [&](const BasketItems&, int) { ++changes; }});
    basket.addItem(promotion);

    // The repeat gives an empty uid, not an empty optional as when stock runs out, and subscribers
    // are not called for it.
    EXPECT_EQ(basket.addItem(promotion), "");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(basket.isBasketEmpty());
    EXPECT_EQ(totalPrice(basket.getItems()), 1);
}

TEST_F(BasketTest, HoldsNoMoreThanTheStock)
{
    // Each pair is a stock and how many of three attempts it admits. A stock of -1 sets no limit
    // here, while 0 and -5 admit nothing. With 2, attempts 0 and 1 succeed and attempt 2 returns
    // no uid.
    for (const auto& [stock, admitted] : {std::pair{-1, 3}, {2, 2}, {0, 0}, {-5, 0}}) {
        basket.clearBasket();
        for (int attempt = 0; attempt < 3; ++attempt)
            EXPECT_EQ(basket.addItem({.objectId = "cake", .stock = stock}).has_value(), attempt < admitted) << stock;
        EXPECT_EQ(basket.getItemQuantity("cake"), admitted);
    }
    phone.expect("NIE można więcej dodać.");
}

TEST_F(BasketTest, OptionsArePricedByTheSizesTagNotItsPosition)
{
    const std::string uid = *basket.addItem(pizza);
    basket.addVariant(pizza, {.name = "Ser", .price = 3, .modifiers = {{"", 6, "l"}, {"", 4, "s"}}}, "l");
    basket.addVariant(pizza, {.name = "Oliwki", .price = 2, .modifiers = {{"", 1, "s"}, {"", 9, "xl"}}}, "l");
    const auto rows = [this] {
        std::vector<std::tuple<std::string, double, std::optional<int>>> found;
        for (const BasketItem& row : basket.getItems())
            found.emplace_back(row.name, *row.price, row.modifier);
        return found;
    };
    const auto unsized = rows();
    // Positions count from 1, and one past either end changes nothing.
    basket.setModifier(uid, 0);
    basket.setModifier(uid, 3);
    EXPECT_EQ(rows(), unsized);

    basket.setModifier(uid, 2);
    // Position 2 is stored as index 1, the size tagged "l". Ser lists "l" first, so its row gets
    // index 0 and the price 6. Oliwki has no "l" and keeps its own price of 2 without a modifier.
    EXPECT_THAT(rows(), ElementsAre(FieldsAre("Pizza | duża", 31, 1), FieldsAre("Ser", 6, 0),
                                    FieldsAre("Oliwki", 2, std::nullopt)));
}

TEST_F(BasketTest, AProductTakesItsOwnOptionsWithItHoweverTheyAreTagged)
{
    for (const char* tag : {"option", "product"}) {
        basket.addItem(pizza);
        basket.addVariant(pizza, {.objectId = "cheese", .price = 3, .tag = tag});
    }
    // Both pizzas and both options count. Removing a pizza then takes the second one with the
    // option tagged "product", and the first keeps its own.
    EXPECT_EQ(countedQuantity(basket.getItems()), 4);

    basket.removeItem(pizza);
    EXPECT_THAT(basket.getItems(),
                ElementsAre(Field(&BasketItem::objectId, "pizza"), Field(&BasketItem::tag, "option")));
}

TEST_F(BasketTest, FollowsTheMenusPricesAndDropsTheOffersThatItNoLongerMakes)
{
    const Product cheese{.objectId = "cheese", .name = "Ser", .price = 3, .tag = "option", .modifiers = {{"", 6, "l"}}};
    const Product olives{.objectId = "olives", .name = "Oliwki", .price = 2, .tag = "option"};
    const std::string uid = *basket.addItem(pizza);
    basket.addVariant(pizza, cheese, "l");
    basket.addVariant(pizza, olives, "l");
    basket.setModifier(uid, 2);
    basket.addItem(soup);
    basket.addItem(promotion);
    basket.addItem({.objectId = "cake", .price = 9});
    const auto prices = [this] {
        std::vector<std::pair<std::string, double>> found;
        for (const BasketItem& row : basket.getItems())
            found.emplace_back(row.objectId, row.price.value_or(0));
        return found;
    };
    const auto menuOf = [](std::vector<Product> products) {
        ProductList menu;
        for (Product& product : products)
            menu.push_back(std::make_shared<Product>(std::move(product)));
        return menu;
    };
    // Subscribed after the basket is filled, so that just the calls made by followMenu are
    // counted.
    int changes = 0;
    basket.subscribe(app().lifetime, {.callback = [&](const BasketItems&, int) { ++changes; }});

    // The sizes have changed places: the row keeps its size by the tag, now first, and its option is priced for it.
    Product repricedPizza = pizza;
    repricedPizza.price = 21;
    repricedPizza.modifiers = {{"duża", 33, "l"}, {"mała", 23, "s"}};
    Product repricedCheese = cheese;
    repricedCheese.modifiers = {{"", 7, "l"}, {"", 5, "s"}};
    Product repricedOlives = olives;
    repricedOlives.price = 2.5;
    Product repricedSoup = soup;
    repricedSoup.price = 13;
    const ProductList menu = menuOf({repricedPizza, repricedCheese, repricedOlives, repricedSoup, promotion});
    // The result tells whether a row changed. Several changed rows make one call to subscribers,
    // and the same menu again makes none. The cake is missing from this menu and still keeps its
    // price of 9.
    EXPECT_TRUE(basket.followMenu(menu));
    EXPECT_THAT(prices(), ElementsAre(Pair("pizza", 33), Pair("cheese", 7), Pair("olives", 2.5), Pair("soup", 13),
                                      Pair("promotion", 1), Pair("cake", 9)));
    EXPECT_EQ(basket.getItem("pizza")->modifier, 0);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(basket.followMenu(menu));
    EXPECT_EQ(changes, 1);

    // A size without a price of its own costs the product's price, a record that tells no price leaves the row's, and
    // an offer on other terms is no longer made.
    repricedPizza.modifiers[0].price.reset();
    Product dearer = promotion;
    dearer.price = 2;
    EXPECT_TRUE(basket.followMenu(
        menuOf({repricedPizza, repricedCheese, repricedOlives, repricedSoup, dearer, {.objectId = "cake"}})));
    EXPECT_THAT(prices(), ElementsAre(Pair("pizza", 21), Pair("cheese", 7), Pair("olives", 2.5), Pair("soup", 13),
                                      Pair("cake", 9)));
}

TEST_F(BasketTest, RowsTakeTheCategoriesThatTheMenuGivesNowWhichThePromotionCountsBy)
{
    const Product third{.objectId = "third",
                        .name = "Trzecie danie",
                        .price = 0,
                        .tag = "promotion",
                        .promotionTag = "multi_item_discount",
                        .rule = {.category_object_id = "mains",
                                 .delivery_type = DeliveryScope::all,
                                 .minimum_item_count = 3,
                                 .discount_type = DiscountType::value,
                                 .discount_value = 5}};
    const Product dish{.objectId = "dish", .price = 20, .categoryObjectId = "mains"};
    const Product side{.objectId = "side", .price = 8, .categoryObjectId = "mains"};
    basket.addItem(third);
    basket.addItem(dish);
    basket.addItem(dish);
    basket.addItem(side);
    // The rule needs three items of "mains": two dishes and one side reach it and give 5. Once the
    // side has moved to "sides", two are left and the discount is 0.
    EXPECT_EQ(Promo::getMultiItemDiscount(basket.getItems(), DeliveryType::collect).amount, 5);

    Product moved = side;
    moved.categoryObjectId = "sides";
    EXPECT_TRUE(basket.followMenu(
        {std::make_shared<Product>(third), std::make_shared<Product>(dish), std::make_shared<Product>(moved)}));
    EXPECT_EQ(Promo::getMultiItemDiscount(basket.getItems(), DeliveryType::collect).amount, 0);

    // A record that tells no category is more likely spoilt than moved.
    Product spoilt = dish;
    spoilt.categoryObjectId.clear();
    // The dish rows keep "mains" although their record has lost it, and the side returns to
    // "mains", so the count is 3 again and the discount is back.
    EXPECT_TRUE(basket.followMenu(
        {std::make_shared<Product>(third), std::make_shared<Product>(spoilt), std::make_shared<Product>(side)}));
    EXPECT_EQ(Promo::getMultiItemDiscount(basket.getItems(), DeliveryType::collect).amount, 5);
}

TEST_F(BasketTest, WithdrawsTheRowsThatTheMenuDoesNotServeAsTheyStandEachWithItsOptions)
{
    const Product cheese{.objectId = "cheese", .price = 3, .tag = "option"};
    const Product cake{.objectId = "cake", .price = 9, .stock = 5};
    struct Case {
        const char* name;
        std::function<void(std::vector<Product>&)> change; ///< To the menu of pizza, cheese, soup, cake and promotion.
        // Stock has to cover the quantity on each of these days. Two cakes need 4 of the 5 for two
        // days and 6 for three, so their row stays at 2 and goes at 3.
        int days;
        std::vector<std::string> left;
    };
    // In order: the large pizza, its cheese, the small pizza, soup, cake and the promotion. When
    // the large pizza goes, its cheese goes with it.
    const std::vector<std::string> whole{"pizza", "cheese", "pizza", "soup", "cake", "promotion"};
    const std::vector<std::string> withoutTheLargePizza{"pizza", "soup", "cake", "promotion"};
    // The id is captured by value because the returned function outlives this call.
    const auto remove = [](std::string id) {
        return [id](std::vector<Product>& menu) {
            std::erase_if(menu, [&](const Product& p) { return p.objectId == id; });
        };
    };
    // The changes address the menu by index: 0 pizza, 1 cheese, 2 soup, 3 cake, 4 promotion. With
    // a pizza stock of 1 the two rows compete, and the earlier one stays. In the case of the
    // automatic row's stock the cake goes as well, since three days are too many for it too.
    const Case cases[]{
        {"all served", [](auto&) {}, 1, whole},
        {"sizes in other places", [](auto& menu) { std::ranges::reverse(menu[0].modifiers); }, 1, whole},
        {"a product gone", remove("soup"), 1, {"pizza", "cheese", "pizza", "cake", "promotion"}},
        {"a record without its id, more likely spoilt than gone", [](auto& menu) { menu[2].objectId.clear(); }, 1,
         whole},
        {"an option gone", remove("cheese"), 1, withoutTheLargePizza},
        {"a size gone", [](auto& menu) { menu[0].modifiers[1].tag = "xl"; }, 1, withoutTheLargePizza},
        {"a size switched off", [](auto& menu) { menu[0].modifiers[1].is_active = false; }, 1, withoutTheLargePizza},
        {"stock for every day", [](auto&) {}, 2, whole},
        {"stock short of the days", [](auto&) {}, 3, {"pizza", "cheese", "pizza", "soup", "promotion"}},
        {"stock across the rows of a product, the first kept",
         [](auto& menu) { menu[0].stock = 1; },
         1,
         {"pizza", "cheese", "soup", "cake", "promotion"}},
        {"an option's stock", [](auto& menu) { menu[1].stock = 0; }, 1, withoutTheLargePizza},
        {"an automatic row's stock short of the days",
         [](auto& menu) { menu[4].stock = 2; },
         3,
         {"pizza", "cheese", "pizza", "soup"}},
        {"an automatic row that the menu no longer offers, left to the menu's follow", remove("promotion"), 1, whole},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        basket.clearBasket();
        const std::string large = *basket.addItem(pizza);
        basket.addVariant(pizza, cheese, "l");
        basket.setModifier(large, 2);
        basket.setModifier(*basket.addItem(pizza), 1);
        basket.addItem(soup);
        basket.addItem(cake);
        basket.addItem(cake);
        basket.addItem(promotion);
        // This order is what the indices in the cases rely on.
        std::vector<Product> products{pizza, cheese, soup, cake, promotion};
        each.change(products);
        ProductList menu;
        for (Product& product : products)
            menu.push_back(std::make_shared<Product>(std::move(product)));

        // The result has to be true exactly when a row is expected to go.
        EXPECT_EQ(basket.withdraw(menu, menu, each.days), each.left != whole);
        std::vector<std::string> left;
        for (const BasketItem& row : basket.getItems())
            left.push_back(row.objectId);
        EXPECT_EQ(left, each.left);
    }
}

TEST_F(BasketTest, TheStripFollowsTheTotalAfterAnotherOfItsTagWasRemoved)
{
    int taps = 0;
    platform::Group& earlier = addStrip();
    addStrip([&] { ++taps; });
    // Both strips have the same tag, so removing the earlier one must not cut the later one off
    // from updates.
    earlier.remove();

    basket.addItem(soup);
    phone.wait(400ms);
    phone.tap("KOSZYK •  12.5 zł");
    EXPECT_EQ(taps, 1);

    basket.removeItem(soup);
    // The wait gives the strip time to disappear once the basket is empty.
    phone.wait(400ms);
    EXPECT_FALSE(phone.shows("koszyk"));
}

} // namespace

} // namespace fuvo
