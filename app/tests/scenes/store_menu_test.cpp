/*
 * Checks the functions that sort a store's products into menu sections, search results and
 * automatic basket rows, and those that word its delivery, pickup and bottom messages. No app is
 * launched: the tests build records by hand, pass the time in as an argument and compare the
 * results with expected text. Small helpers flatten sections and product lists into strings, so a
 * failed case prints the whole menu it got.
 */
#include <gtest/gtest.h>

#include "app/misc/menu_terms.h"
#include "app/scenes/store/menu.h"
#include "app/scenes/store/store_terms.h"
#include "app/tests/support/records.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

constexpr platform::LocalTime mondayNoon{.hour = 12, .weekday = 2};

/// Each product is named like its id, and is an ordinary one unless it has a tag.
ProductList listOf(std::vector<Product> products)
{
    // The name is overwritten with the id, so setting a name in a case has no effect. The vector
    // is taken by value because its products are moved into the shared list.
    ProductList list;
    for (Product& product : products) {
        product.name = product.objectId;
        if (product.tag.empty())
            product.tag = "product";
        list.push_back(std::make_shared<Product>(std::move(product)));
    }
    return list;
}

// Each id is preceded by a space, so a section reads "Pizze: p1", an empty list gives an empty
// string, and expected values from this function begin with a space.
std::string ids(const ProductList& products)
{
    std::string text;
    for (const ProductPtr& product : products)
        text += ' ' + product->objectId;
    return text;
}

/// A line for each section, with a star when it is highlighted.
Lines outline(const MenuSections& sections)
{
    Lines lines;
    for (const MenuSection& section : sections)
        lines.push_back(section.name + (section.highlight ? "*:" : ":") + ids(section.products));
    return lines;
}

TEST(StoreMenu, SpecialSections)
{
    // The sections come in a fixed order, whatever the order of the products. In the second case
    // "dish" is listed three times, and the promotionTag moves "discount" from "Promocja dnia" to
    // "Zniżka dnia". In the last case the lines are matched product by product: a, a, cheese in
    // menu order, which turned round gives "cheese a a"; "gone" is not on the menu and is skipped.
    const struct {
        const char* what;
        std::vector<Product> products;
        std::vector<OrderProduct> ordered;
        Lines expected;
    } cases[] = {
        {"none for ordinary products", {{.objectId = "a", .categoryObjectId = "soups"}}, {}, {}},
        {"a fixed order, and a product in several",
         {{.objectId = "discount", .categoryObjectId = "daily_promo", .promotionTag = "daily_promo"},
          {.objectId = "promo", .categoryObjectId = "daily_promo"},
          {.objectId = "dish", .categoryObjectId = "dish_of_the_day", .isRecommended = true},
          {.objectId = "parcel", .categoryObjectId = "zero_waste"}},
         {{.objectId = "dish"}},
         {"ZAMÓW PONOWNIE: dish", "TALVIK: parcel", "Danie dnia: dish", "Promocja dnia*: promo",
          "Zniżka dnia: discount", "Polecane: dish"}},
        {"the last product first",
         {{.objectId = "1", .isRecommended = true}, {.objectId = "2", .isRecommended = true}},
         {},
         {"Polecane: 2 1"}},
        {"an order's lines once each, options too, without those that are gone",
         {{.objectId = "a"}, {.objectId = "cheese", .tag = "option"}},
         {{.objectId = "a"}, {.objectId = "gone"}, {.objectId = "cheese"}, {.objectId = "a"}},
         {"ZAMÓW PONOWNIE: cheese a a"}},
    };
    for (const auto& [what, products, ordered, expected] : cases)
        EXPECT_EQ(outline(specialSections(listOf(products), ordered)), expected) << what;
}

TEST(StoreMenu, CategorySections)
{
    const Timestamp now{1000s};
    // The end hour counts in full: the category still shows when the hour is 11 and is hidden at
    // 12.
    const CategoryRule mornings{.time_restriction_is_active = true, .start_time = {6}, .end_time = {11}};
    // The date restriction has run out one second before the moment passed in.
    const CategoryRule over{.date_restriction_is_active = true, .end_date = now - 1s};
    // The products of the two categories are interleaved, to show that sections follow the
    // category list while products keep their own order within a section.
    const std::vector<Product> plain{{.objectId = "s1", .categoryObjectId = "s"},
                                     {.objectId = "p1", .categoryObjectId = "p"},
                                     {.objectId = "s2", .categoryObjectId = "s"}};
    // In the promotion case both "2za1" and "3za2" point at category p; the later one gives the
    // section its name and the highlight, and neither is listed as a product. "gratis" points at
    // d, which has no products, so no section appears for it.
    const struct {
        const char* what;
        std::vector<Product> products;
        CategoryList categories;
        int hour;
        Lines expected;
    } cases[] = {
        {"both in the store's order, none empty",
         plain,
         {{"p", "Pizze"}, {"d", "Desery"}, {"s", "Zupy"}},
         12,
         {"Pizze: p1", "Zupy: s1 s2"}},
        {"in its last hour", plain, {{"p", "Pizze", "", "", mornings}}, 11, {"Pizze: p1"}},
        {"past its hours", plain, {{"p", "Pizze", "", "", mornings}}, 12, {}},
        {"past its dates", plain, {{"p", "Pizze", "", "", over}}, 12, {}},
        {"named after its last promotion",
         {plain[1],
          {.objectId = "2za1", .rule = {.category_object_id = "p"}},
          {.objectId = "3za2", .rule = {.category_object_id = "p"}},
          {.objectId = "gratis", .rule = {.category_object_id = "d"}}},
         {{"p", "Pizze"}, {"d", "Desery"}},
         12,
         {"3za2*: p1"}},
    };
    for (const auto& [what, products, categories, hour, expected] : cases)
        EXPECT_EQ(outline(categorySections(listOf(products), categories, now, hour)), expected) << what;
}

TEST(StoreMenu, SortsProductsOutByWindowAndTag)
{
    // Both windows are the same on each day, so only the hour decides. At 12:00 breakfast has just
    // ended, since the end is exclusive, and "eggs" drop out; lunch runs from 11:00 to 15:00 and
    // "soup" stays.
    AvailabilityTimes breakfast;
    breakfast.days.fill(AvailabilityWindow{true, {6, 0}, {12, 0}});
    AvailabilityTimes lunch;
    lunch.days.fill(AvailabilityWindow{true, {11, 0}, {15, 0}});
    const ProductList products = availableProducts(listOf({{.objectId = "a"},
                                                           {.objectId = "eggs", .availabilityTimes = breakfast},
                                                           {.objectId = "soup", .availabilityTimes = lunch},
                                                           {.objectId = "cheese", .tag = "option"},
                                                           {.objectId = "promo", .tag = "promotion"},
                                                           {.objectId = "free", .tag = "free_delivery"},
                                                           {.objectId = "b"}}),
                                                   mondayNoon);
    // Searching offers ordinary products only; options and the two automatic kinds are left out.
    // Both results list the last product first.
    EXPECT_EQ(ids(searchableProducts(products)), " b soup a");
    EXPECT_EQ(ids(automaticProducts(products)), " free promo");
}

TEST(StoreTerms, DeliveryAndPickup)
{
    // A price of 0 is still printed, whereas a price that is not set gives no cost line and also
    // silences the free delivery line, as in the second case. A minimum of 0 is left out, and the
    // threshold needs its flag: {false, 80} prints nothing.
    const std::pair<StoreDeliveryInformation, const char*> cases[] = {
        {{.price = 0, .minimum_order = 0}, "Koszt dostawy: 0 zł"},
        {{.minimum_order = 30, .free_from_order_value = {true, 80}}, "Minimalna kwota: 30 zł"},
        {{.price = 4.5, .free_from_order_value = {false, 80}}, "Koszt dostawy: 4.5 zł"},
        {{.price = 6, .minimum_order = 30, .description = "Do 5 km", .free_from_order_value = {true, 80}},
         "Do 5 km\nMinimalna kwota: 30 zł\nKoszt dostawy: 6 zł\nDarmowa dostawa od: 80 zł"},
    };
    for (const auto& [delivery, expected] : cases)
        EXPECT_EQ(deliveryTerms(delivery), expected);

    EXPECT_EQ(pickupTerms({.addressInformation = {"Długa", "5"}, .distance = 1.2}),
              "Możliwy odbiór osobisty bez kwoty minimalnej.\nAdres: Długa 5\nodległość: 1.2km");
    // An empty store keeps the address label with nothing after it, and an unknown distance adds
    // no line.
    EXPECT_EQ(pickupTerms({}), "Możliwy odbiór osobisty bez kwoty minimalnej.\nAdres: ");
}

TEST(StoreTerms, BottomMessage)
{
    using enum BottomMessage::Kind;
    // Open at all hours, so that only the delivery status can bring up a message.
    const Store delivering{
        .isActive = true, .isOpen = true, .openingHours = aroundTheClock(), .deliveryType = {.delivery = true}};
    const Store pickupOnly{
        .isActive = true, .isOpen = true, .openingHours = aroundTheClock(), .deliveryType = {.collect = true}};

    EXPECT_EQ(bottomMessage(delivering, DeliveryStatus::ok, mondayNoon), std::nullopt);
    for (const DeliveryStatus status : {DeliveryStatus::too_far, DeliveryStatus::address_missing})
        EXPECT_EQ(bottomMessage(delivering, status, mondayNoon),
                  (BottomMessage{info, "Jesteś poza\nzasięgiem dostaw"}));
    EXPECT_EQ(bottomMessage(pickupOnly, DeliveryStatus::not_available, mondayNoon),
              (BottomMessage{info, "Tylko odbiór osobisty."}));
    // A default store is neither active nor open. That outranks the delivery status: the result is
    // an alert, not the info message about the delivery range.
    EXPECT_EQ(bottomMessage({}, DeliveryStatus::too_far, mondayNoon).value().kind, alert);
}

} // namespace
} // namespace fuvo
