/*
 * Checks the calculations that need no running app: opening hours, availability, delivery terms,
 * prices, discounts, option groups and payment addresses. Inputs such as the time, the distance
 * and the basket are passed in directly, so results do not depend on a clock or a backend. Most
 * tests are tables of cases run through one loop, where a new rule needs only a new row. The last
 * test is different, since its two objects keep state between calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/misc/helper.h"
#include "app/misc/opening_hours.h"
#include "app/misc/payment_signal.h"
#include "app/misc/promo_codes.h"
#include "app/services/allergen.h"
#include "app/services/categories.h"
#include "app/services/delivery.h"
#include "app/services/list_manager.h"
#include "app/services/product_options.h"
#include "app/services/promo.h"
#include "app/services/waiting_time.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Weekdays are counted from Sunday as 1, which makes Monday 2 and Friday 6.
constexpr int monday = 2;
constexpr int friday = 6;
// The general line for a store that is switched off, has no timetable or has no entry for the day.
// It also appears in the clock hour of opening or closing, outside the open minutes.
constexpr auto closedForNow = "Teraz jesteśmy zamknięci wróć później.";

platform::LocalTime at(TimeOfDay time, int weekday = monday)
{
    return {.hour = time.hour, .minute = time.min, .weekday = weekday};
}

// Only Monday gets an entry. The tests that ask about Friday rely on the other days having none.
OpeningHours openOnMonday(TimeOfDay open, TimeOfDay close)
{
    OpeningHours hours;
    hours.is_active = true;
    hours.on(monday) = OpeningDay{true, open, close};
    return hours;
}

TEST(OpeningHoursTest, TellsWhetherAndUntilWhenAStoreIsOpen)
{
    const struct {
        TimeOfDay open, close, now;
        // The opening minute counts as open and the closing minute does not: with 10:00 - 21:30
        // the store is open at 10:00 and closed at 21:30.
        bool isOpen;
        // The wording goes by the clock hour. For 10:00 - 21:30 it changes in hour 10, again for
        // the hours between, in hour 20 before the closing hour, and in hour 21 itself. While
        // closed, 9:59 and 22:00 print the hours, but 21:30 shares its hour with closing and gets
        // the general line. Hours have no leading zero, minutes have two digits.
        const char* line;
    } cases[] = {
        {{10, 0}, {21, 30}, {9, 59}, false, "Zamknięte. Godziny otwarcia 10:00 - 21:30"},
        {{10, 0}, {21, 30}, {10, 0}, true, "Otwarte 10:00 - 21:30"},
        {{10, 0}, {21, 30}, {15, 30}, true, "otwarte 10:00 - 21:30"},
        {{10, 0}, {21, 30}, {20, 15}, true, "Przyjmujemy zamówienia do 21:30"},
        {{10, 0}, {21, 30}, {21, 10}, true, "Ostatnie zamówienia zamykamy o 21:30"},
        {{10, 0}, {21, 30}, {21, 30}, false, closedForNow},
        {{10, 0}, {21, 30}, {22, 0}, false, "Zamknięte. Godziny otwarcia 10:00 - 21:30"},
        {{9, 5}, {17, 30}, {9, 2}, false, closedForNow},
        {{9, 5}, {17, 30}, {9, 5}, true, "Otwarte 9:05 - 17:30"},
        {{10, 0}, {10, 30}, {10, 45}, false, closedForNow},
        {{18, 0}, {2, 0}, {19, 0}, false, "Zamknięte. Godziny otwarcia 18:00 - 2:00"},
    };
    for (const auto& [open, close, now, isOpen, line] : cases) {
        // Names the time of a failing row, since the two checks below would otherwise not tell
        // which case they belong to.
        SCOPED_TRACE(testing::Message() << "at " << now.hour << ":" << now.min);
        EXPECT_EQ(opening_hours::isOpen(true, openOnMonday(open, close), at(now)), isOpen);
        EXPECT_EQ(opening_hours::openingTimeInfo(true, openOnMonday(open, close), at(now)), line);
    }
}

TEST(OpeningHoursTest, AnySwitchThatIsOffClosesTheStore)
{
    const OpeningHours usual = openOnMonday({10, 0}, {20, 0});
    OpeningHours notInForce = usual;
    notInForce.is_active = false;
    // Copied from notInForce, so both the timetable and the day are off. The line about the day
    // takes precedence over the one that prints the hours.
    OpeningHours dayOff = notInForce;
    dayOff.on(monday)->is_open = false;

    const struct {
        bool isSwitchedOn;
        Timetable hours;
        int weekday;
        const char* line;
    } cases[] = {
        {false, usual, monday, closedForNow},
        {true, std::nullopt, monday, closedForNow},
        {true, usual, friday, closedForNow},
        {true, notInForce, monday, "Zamknięte. Godziny otwarcia 10:00 - 20:00"},
        {true, dayOff, monday, "Zamknięte. Sprawdź dni i godziny otwarcia."},
    };
    for (const auto& [isSwitchedOn, hours, weekday, line] : cases) {
        // Noon lies inside 10:00 - 20:00, so each refusal comes from a switch or a missing entry
        // and not from the time.
        EXPECT_FALSE(opening_hours::isOpen(isSwitchedOn, hours, at({12, 0}, weekday))) << line;
        EXPECT_EQ(opening_hours::openingTimeInfo(isSwitchedOn, hours, at({12, 0}, weekday)), line);
    }
}

TEST(OpeningHoursTest, FindsTheNextOpenDayAcrossTheWeekend)
{
    const OpeningHours hours = openOnMonday({10, 0}, {20, 0});
    // The search starts the given number of days ahead, and the result is counted from that start.
    // Friday plus 1 is Saturday, and Monday is 2 days on. Friday plus 10 is already a Monday,
    // which gives 0. Monday plus 1 is Tuesday, and the next Monday is 6 days on.
    EXPECT_EQ(opening_hours::getOpenDayOffset(hours, at({}, friday), 1), 2);
    EXPECT_EQ(opening_hours::getOpenDayOffset(hours, at({}, friday), 10), 0);
    EXPECT_EQ(opening_hours::getOpenDayOffset(hours, at({}, monday), 1), 6);
    // With no open day at all the search ends with no value instead of an offset.
    EXPECT_EQ(opening_hours::getOpenDayOffset(OpeningHours{}, at({}), 1), std::nullopt);
}

TEST(AvailabilityTest, ProductsGoByTheMinuteAndCategoriesByTheHour)
{
    AvailabilityTimes lunch;
    // The window includes its start and excludes its end, so 15:29 is still available and 15:30 is
    // not.
    lunch.on(monday) = AvailabilityWindow{true, {11, 0}, {15, 30}};
    const std::pair<TimeOfDay, bool> times[] = {
        {{10, 59}, false}, {{11, 0}, true}, {{15, 29}, true}, {{15, 30}, false}};
    for (const auto& [time, isAvailable] : times)
        EXPECT_EQ(opening_hours::isProductAvailable(lunch, at(time)), isAvailable) << time.hour << ":" << time.min;
    EXPECT_FALSE(opening_hours::isProductAvailable(lunch, at({12, 0}, friday)));
    // A missing timetable means no restriction for a product, while for a store it means closed.
    EXPECT_TRUE(opening_hours::isProductAvailable(std::nullopt, at({3, 0})));

    // Categories compare whole hours and include both ends: hour 11 passes although the rule
    // starts at 11:30, and hour 14 passes too. The dates include both ends as well, so 100 and 200
    // pass while 99 and 201 fail at a fitting hour.
    const CategoryRule rule{true, {11, 30}, {14, 0}, true, Timestamp{100s}, Timestamp{200s}};
    const std::tuple<int, int, bool> moments[] = {{100, 11, true},  {200, 14, true}, {150, 10, false},
                                                  {150, 15, false}, {99, 12, false}, {201, 12, false}};
    for (const auto& [seconds, hour, isAvailable] : moments)
        EXPECT_EQ(opening_hours::isCategoryAvailable(rule, Timestamp{seconds * 1s}, hour), isAvailable) << seconds;
}

TEST(DeliveryTest, TakesTheTermsOfTheNearestZoneThatReaches)
{
    // A zone's limit is part of the zone, so 5.0 still gets the price of 8. Beyond the last zone,
    // or with an unknown distance, the store's own 15 and 30 apply.
    const std::pair<std::optional<double>, Delivery::Terms> cases[] = {
        {4.0, {8, 30}}, {5.0, {8, 30}}, {6.3, {12, 50}}, {11.0, {15, 30}}, {std::nullopt, {15, 30}},
    };
    for (const auto& [distance, terms] : cases) {
        // The farther zone is listed first, so taking the first match would give 4.0 the wrong
        // terms. The zone for 5 has no minimum order of its own and uses the store's 30.
        Store store{.deliveryInformation = {.price = 15, .minimum_order = 30, .zones = {{10, 12, 50}, {5, 8}}},
                    .distance = distance};
        EXPECT_EQ(Delivery::getDeliveryPrice(store), terms) << distance.value_or(-1);
    }
    // The estimate is 300 seconds for each unit of distance: 2.3 * 300 = 690. Without a store a
    // fixed 1200 seconds is returned.
    EXPECT_EQ(Delivery::changeDistanceToDuration(2.3), 690s);
    EXPECT_EQ(Delivery::getDeliveryDuration(nullptr), 1200s);
}

TEST(WaitingTimeTest, WordsTheWaitThatTheStorePublishes)
{
    Store store{.misc = {.waiting_time = {.delivery_is_active = true, .delivery_offset = 15min}},
                .deliveryWaitingTime = 30min,
                .collectWaitingTime = 90s};
    // The range runs from the waiting time to that time plus the offset: 30 and 30 + 15. The third
    // argument drops the words in front for delivery, but the collect line further down keeps
    // them.
    EXPECT_EQ(WaitingTime::getInfo(store, DeliveryType::delivery), "Dostawa za: 30-45 min");
    EXPECT_EQ(WaitingTime::getInfo(store, DeliveryType::delivery, true), "30-45 min");
    // The waiting time for collection is set, but its switch is off, so nothing is shown.
    EXPECT_EQ(WaitingTime::getInfo(store, DeliveryType::collect), "");
    store.misc.waiting_time.collect_is_active = true;
    // With no offset both ends are equal, and 90 seconds is shown as 1.5 minutes without rounding.
    EXPECT_EQ(WaitingTime::getInfo(store, DeliveryType::collect, true), "Odbiór za: 1.5-1.5 min");
    store.highTraffic = true;
    EXPECT_EQ(WaitingTime::getInfo(store, DeliveryType::room), "DUŻY RUCH, powyżej 60 min oczekiwania");
    store.misc.waiting_time = {};
    // highTraffic is still true here. With the switches cleared, even heavy traffic gives no line.
    EXPECT_EQ(WaitingTime::getInfo(store, DeliveryType::delivery), "");
}

TEST(PriceTest, ShowsTheDecimalsThatAnAmountNeeds)
{
    // Amounts use as few digits as they need: 0.1 + 0.2 loses its floating-point tail, 4.995 keeps
    // three decimals, and a large amount gets neither an exponent nor grouping. Negative zero
    // loses its sign. An empty currency is shown as zł.
    const std::tuple<double, const char*, const char*> cases[] = {
        {20, "pln", "20 zł"},    {20, "pound", "£20"},  {12.5, "", "12.5 zł"},       {0.1 + 0.2, "pln", "0.3 zł"},
        {4.995, "", "4.995 zł"}, {-0.0, "pln", "0 zł"}, {1234567, "", "1234567 zł"},
    };
    for (const auto& [amount, currency, text] : cases)
        EXPECT_EQ(TempHelper::priceDisplayName(amount, currency), text);
}

TEST(MultiItemDiscountTest, TakesAShareOfTheCheapestUnitOrAFixedAmount)
{
    using enum DiscountType;
    // The basket has three pizza units, so a minimum of 3 is met and 20% of the cheapest, 25,
    // gives 5. A minimum of 4 is met only without a category, where the promotion's own row counts
    // as the fourth unit. A category with no units gives nothing even when the minimum is 0, and
    // neither does a scope that does not fit collection.
    const struct {
        const char* category;
        DeliveryScope scope;
        int minimum;
        DiscountType type;
        double value, discount;
    } cases[] = {
        {"pizza", DeliveryScope::all, 3, percent, 0.2, 5},
        {"", DeliveryScope::all, 3, percent, 0.2, 0}, // The promotion's own row is the cheapest unit.
        {"", DeliveryScope::collect, 4, value, 7, 7},
        {"pizza", DeliveryScope::all, 4, value, 7, 0},
        {"soup", DeliveryScope::all, 0, value, 7, 0},
        {"pizza", DeliveryScope::delivery, 3, value, 7, 0},
        {"pizza", DeliveryScope::all, 3, none, 7, 0},
    };
    for (const auto& [category, scope, minimum, type, amount, discount] : cases) {
        const ProductRule rule{0, {}, category, scope, minimum, type, amount};
        // The last number is the quantity, and a row without one counts as a single unit. The
        // first row has quantity 0 and adds nothing to the count.
        const BasketItems rows{
            {{.name = "2za1", .price = 9, .tag = "promotion", .promotionTag = "two_for_one"}, "", 0},
            {{.name = "Trzy", .price = 0, .tag = "promotion", .promotionTag = "multi_item_discount", .rule = rule}},
            {{.price = 30, .categoryObjectId = "pizza"}, "", 2},
            {{.price = 25, .categoryObjectId = "pizza"}},
        };
        const Promo::Discount result = Promo::getMultiItemDiscount(rows, DeliveryType::collect);
        EXPECT_DOUBLE_EQ(result.amount, discount) << category << minimum;
        // The name comes from the promotion row that carries the rule, and it stays empty when
        // there is no discount.
        EXPECT_EQ(result.name, discount > 0 ? "Trzy" : "");
    }
}

TEST(PromoCodeRulesTest, DiscountsAreNeitherRoundedNorCapped)
{
    // 10% of 57.15 stays 5.715, and 20 off an order of 15 stays 20, so the result can exceed the
    // base. A delivery that costs 0 is the exception and gets no discount. A code counts towards
    // either the order or the delivery, and the other function returns 0 for it.
    const struct {
        DiscountTarget target;
        DiscountType type;
        double value, base, offOrder, offDelivery;
    } cases[] = {
        {DiscountTarget::order, DiscountType::percent, 0.1, 57.15, 5.715, 0},
        {DiscountTarget::order, DiscountType::value, 20, 15, 20, 0},
        {DiscountTarget::delivery, DiscountType::value, 10, 6, 0, 10},
        {DiscountTarget::delivery, DiscountType::value, 10, 0, 0, 0},
        {DiscountTarget::order, DiscountType::none, 10, 50, 0, 0},
    };
    for (const auto& [target, type, value, base, offOrder, offDelivery] : cases) {
        const PromoCodeDefinition code{.discountTarget = target, .discountType = type, .value = value};
        EXPECT_DOUBLE_EQ(PromoCodes::calculateOrderDiscountValue(code, base), offOrder);
        EXPECT_DOUBLE_EQ(PromoCodes::calculateDeliveryDiscountValue(code, base), offDelivery);
    }
}

TEST(PromoCodeRulesTest, DescribesACodeLineByLine)
{
    // A share of 0.15 is printed as 15%. The second code shows that an empty description and an
    // unrestricted delivery type leave out their lines, while the minimum is printed even when it
    // is 0.
    EXPECT_EQ(PromoCodes::getPromoString({.description = "Na start",
                                          .minimumOrderValue = 40,
                                          .deliveryType = DeliveryScope::collect,
                                          .discountType = DiscountType::percent,
                                          .value = 0.15}),
              "Na start\ntylko przy odbiorze osobistym\nminimalna kwota zamówienia: 40 zł\nwartość zniżki: 15%");
    EXPECT_EQ(PromoCodes::getPromoString({.discountType = DiscountType::value, .value = 7.5}),
              "minimalna kwota zamówienia: 0 zł\nwartość zniżki: 7.5 zł");
}

TEST(OptionGroupsTest, ListsRequiredGroupsFirstWithTheOptionsOnSale)
{
    // The menu holds both groups and their options as products. "gone" and "soldOut" are missing
    // from it, so they have to disappear from the result without an error.
    ProductList menu;
    for (const Product& product : std::vector<Product>{
             {.objectId = "extras", .options = {"cheese", "soldOut", "basil"}, .limitOfPurchase = 3},
             {.objectId = "dough", .rule = {.minimum = 1, .maximum = 1}, .limitOfPurchase = 5},
             {.objectId = "basil", .name = "Bazylia", .price = 0},
             {.objectId = "cheese", .name = "Ser", .price = 4.5},
         })
        menu.push_back(std::make_shared<Product>(product));

    const OptionGroups groups = buildOptionGroups("pizza", {"extras", "gone", "dough"}, menu, "pln");

    // dough comes first because its minimum of 1 makes it required, although it was asked for
    // last.
    ASSERT_THAT(groups, ElementsAre(Field(&OptionGroup::object_id, "dough"), Field(&OptionGroup::object_id, "extras")));
    // A group's own maximum beats its purchase limit of 5. extras has no maximum, so its limit of
    // 3 is used.
    EXPECT_EQ(groups[0].rule.maximum, 1);
    EXPECT_EQ(groups[1].rule.maximum, 3);
    // Options follow the order in the group, cheese before basil, and not the order of the menu. A
    // price of 0 is left out of the title.
    ASSERT_THAT(groups[1].items,
                ElementsAre(Field(&OptionItem::title, "Ser | 4.5 zł"), Field(&OptionItem::title, "Bazylia")));
    EXPECT_EQ(groups[1].items[0].parent_object_id, "pizza");
}

TEST(AllergenTest, AListThatMayBeIncompleteSaysToAskTheSeller)
{
    // The text for an empty list doubles as the notice that the cases below expect after an
    // incomplete one.
    const std::string notice = allergen::getString({});
    EXPECT_THAT(notice, StartsWith("*Jeśli masz alergie"));
    EXPECT_EQ(allergen::getString({"eggs", "diary"}), "*Alergeny: jajka, mleko i przetwory mleczne");
    // sulphites has no wording here, so it is left out and the notice is added. When nothing in
    // the list can be worded, the notice stands alone.
    EXPECT_EQ(allergen::getString({"sulphites", "eggs"}), "*Alergeny: jajka\n" + notice);
    EXPECT_EQ(allergen::getString({"sulphites"}), notice);
}

TEST(PaymentSignalTest, ReadsMarkersInThePathAndWholeHosts)
{
    using enum PaymentSignal;
    // The fields are, in order, the success, error and in-progress markers, the delay and the
    // hosts that count as success.
    const Config::Payment settings{"/fuvo_success", "/fuvo_error", "Realize", 5s, {"order.example.com"}};
    // Success and error markers count only in the path, not in the query, the fragment or the
    // host, while the in-progress marker is also found in a query. A host has to match as a whole,
    // ignoring case and port, so a longer name that begins with it or a user name in front of "@"
    // does not match.
    const std::pair<const char*, PaymentSignal> cases[] = {
        {"https://pay.test/a/fuvo_success?id=1", success},
        {"https://ORDER.example.com:8443/thanks", success},
        {"https://pay.test/fuvo_error", error},
        {"https://pay.test/step?action=Realize", inProgress},
        {"https://pay.test/?back=https://order.example.com/fuvo_success", none},
        {"https://pay.test/#/fuvo_error", none},
        {"https://order.example.com.evil.test/", none},
        {"https://order.example.com:x@evil.test/", none},
        {"https://fuvo_success/", none},
        {"about:blank", none},
    };
    for (const auto& [url, signal] : cases)
        EXPECT_EQ(readPaymentSignal(url, settings), signal) << url;
    // A plain search finds an empty string in any text, so empty markers have to be skipped before
    // searching.
    const Config::Payment unmarked{.success_marker = "", .error_marker = "", .in_progress_marker = ""};
    EXPECT_EQ(readPaymentSignal("https://pay.test/", unmarked), none) << "an empty marker marks nothing";
}

TEST(FeedVocabularyTest, CuisinesFollowTheLastSearchAndListsOnlyGrow)
{
    Categories categories;
    categories.setup({std::make_shared<Store>(Store{.category = {"pizza", "italian"}}),
                      std::make_shared<Store>(Store{.category = {"pizza", "martian"}})});
    // pizza occurs in both stores but is listed once, and martian is dropped because it has no
    // display name.
    EXPECT_THAT(categories.getAll(), ElementsAre(CuisineEntry{"italian", "włoska"}, CuisineEntry{"pizza", "pizza"}));
    // Each setup replaces the previous result, so an empty search clears the cuisines.
    categories.setup({});
    EXPECT_THAT(categories.getAll(), IsEmpty());
    EXPECT_EQ(Categories::getName("martian"), "");

    ListManager lists;
    lists.add(ListTarget::wall, {.objectId = "L1", .name = "first"});
    // A second list with a known id is ignored, not merged: the name stays "first".
    lists.add(ListTarget::wall, {.objectId = "L1", .name = "changed"});
    EXPECT_THAT(lists.get(ListTarget::wall), ElementsAre(Field(&List::name, "first")));
    EXPECT_THAT(lists.get(ListTarget::reward), IsEmpty());
}

} // namespace

} // namespace fuvo
