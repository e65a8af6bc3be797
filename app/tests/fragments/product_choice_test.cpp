/*
 * Checks the rules for sizes, options and groups behind the product overlay, and the menu's text
 * search, on plain values without a screen. Prices serve as the probe: the sums are picked so that
 * a total shows which size and options are in force.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/fragments/product/product_choice.h"
#include "app/fragments/store_search/product_search.h"

namespace fuvo {
namespace {

OptionItem option(const std::string& id, std::optional<double> price = 1, std::vector<ProductModifier> prices = {})
{
    return {{.objectId = id, .price = price, .modifiers = std::move(prices)}};
}

// The default prices 1, 2 and 4 give a different sum for every combination.
OptionGroup group(int minimum, std::optional<int> maximum,
                  std::vector<OptionItem> items = {option("a", 1), option("b", 2), option("c", 4)})
{
    return {.rule = {.minimum = minimum, .maximum = maximum}, .items = std::move(items)};
}

TEST(ProductChoice, StartsWithTheFirstSizeThatCanBeBought)
{
    // S is marked unavailable and M has no price, so the choice starts at L. M can still be picked
    // by hand, as the last lines show.
    ProductChoice choice{{.price = 10, .modifiers = {{"S", 20, "s", false}, {"M", {}, "m"}, {"L", 30, "l"}}}};
    EXPECT_EQ(choice.price(), 30);

    EXPECT_FALSE(choice.chooseSize(0));
    EXPECT_EQ(choice.sizeTag(), "l");
    EXPECT_TRUE(choice.chooseSize(1));
    EXPECT_EQ(choice.price(), 10) << "a size without a price keeps the product's";
}

TEST(ProductChoice, PricesAnOptionByThePresentSizeAlone)
{
    ProductChoice choice{{.modifiers = {{"S", 20, "s"}, {"M", 30, "m"}, {"L", 40, "l"}, {"XL", 50, "xl"}}}};
    // Option prices are matched to the size by tag. S gives 20 + 2 and L gives 40 + 6; M has no
    // entry and XL has one without a price, so both use the option's own 3.
    const OptionItem cheese = option("cheese", 3, {{"", 6, "l"}, {"", 2, "s"}, {"", {}, "xl"}});
    choice.offer({group(0, {}, {cheese, option("free", {})})});
    choice.toggleOption(0, cheese);
    choice.toggleOption(0, option("free", {}));

    // M comes after L on purpose: a price kept from L would give 36 instead of 33.
    for (const auto& [size, price] : {std::pair{0, 22}, {2, 46}, {1, 33}, {3, 53}}) {
        choice.chooseSize(size);
        EXPECT_EQ(choice.price(), price) << "size " << size;
    }
}

TEST(ProductChoice, FollowsAGroupsRule)
{
    struct Case {
        int minimum;
        std::optional<int> maximum;
        std::vector<int> taps;
        double price; ///< The options cost 1, 2 and 4, so the sum tells which are chosen.
        bool isMet;
    };
    // A 1-1 group starts with its first option, and a second tap does not clear it. A full group
    // refuses more, so taps 0, 1, 2 with a maximum of 2 give 1 + 2. Taps 0, 1, 0, 2 free a place
    // and give 2 + 4. A minimum above the maximum stays unmet.
    const std::vector<Case> cases{
        {1, 1, {}, 1, true},         {1, 1, {1, 1}, 2, true},       {0, 1, {0, 1}, 1, true},
        {0, 2, {0, 1, 2}, 3, true},  {0, 2, {0, 1, 0, 2}, 6, true}, {2, 3, {2}, 4, false},
        {2, {}, {0, 1, 2}, 7, true}, {3, 2, {0, 1, 2}, 3, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases.data());
        ProductChoice choice{{}};
        choice.offer({group(test.minimum, test.maximum)});
        for (const int tap : test.taps)
            choice.toggleOption(0, choice.groups()[0].items[tap]);
        EXPECT_EQ(choice.price(), test.price);
        EXPECT_EQ(!choice.lastUnmetGroup(), test.isMet);
    }
}

TEST(ProductChoice, PointsAtTheLastUnmetGroupAndIgnoresEmptyOnes)
{
    ProductChoice choice{{}};
    // Groups 0 and 1 lack an option, group 2 has chosen its first by itself, and group 3 has
    // nothing to choose from. The last unmet one is therefore 1.
    choice.offer({group(1, 2), group(1, 2), group(1, 1), group(1, 1, {})});
    EXPECT_EQ(choice.lastUnmetGroup(), 1);
}

TEST(ProductSearch, MatchesPlainTextInAnyCase)
{
    ProductList products;
    for (const char* name : {"Żurek", "Pizza (duża)", "Sok 100%"})
        products.push_back(std::make_shared<Product>(Product{.name = name}));

    // "(" and "." are taken literally, not as a pattern, and case is ignored beyond ASCII: "ż"
    // finds "Żurek". Hits are compared as pointers, so they must be the same products in menu
    // order.
    const std::pair<const char*, ProductList> cases[]{
        {"", products},          {"ż", {products[0], products[1]}},
        {"DUŻA", {products[1]}}, {"(", {products[1]}},
        {"%", {products[2]}},    {".", {}},
    };
    for (const auto& [text, hits] : cases)
        EXPECT_EQ(searchProducts(products, text), hits) << text;
}

} // namespace
} // namespace fuvo
