/*
 * Checks the rules beneath the checkout by direct calls, with no scene opened and no backend
 * asked. Most tests walk a table of cases: a case fills an OrderForm, one rule function reads or
 * completes it, and the outcome is compared as worded lines, messages or subjects. Amounts flow
 * through workOutAmounts into the form, from which summaryLines and minimumOrderBase then read, so
 * that call must come first. The objection, shortfall, payment and schedule tests hand their
 * inputs over ready made. Times are fixed values, so nothing depends on when the tests run.
 */
#include <gmock/gmock.h>

#include "app/scenes/checkout/completion.h"
#include "app/scenes/checkout/form_texts.h"
#include "app/scenes/checkout/order_checks.h"
#include "app_framework/resources/strings.h"
#include "platform/core/event_loop.h"
#include "platform/testing/fakes.h"

namespace fuvo::checkout {
namespace {

using namespace std::chrono_literals;
using enum DeliveryType;
using testing::ElementsAreArray;

// The tag doubles as the category id, because the rule in halfPriceThird picks its rows by
// category. A row made with another tag, such as the free delivery one, therefore falls outside
// that rule.
BasketItem row(double price, int quantity, std::string_view tag = product_tags::product)
{
    BasketItem item;
    item.price = price;
    item.quantity = quantity;
    item.tag = tag;
    item.categoryObjectId = tag;
    return item;
}

// The promotion is itself a basket row with price 0: it adds nothing to the goods, and its rule
// says what to take off. With units at 20, 20 and 10 the minimum of three is met and the 10 zł
// unit goes at half price, which gives -5.
BasketItem halfPriceThird()
{
    BasketItem promotion = row(0, 1, product_tags::promotion);
    promotion.name = "Trzeci taniej";
    promotion.promotionTag = "multi_item_discount";
    promotion.rule = {.category_object_id = "product",
                      .delivery_type = DeliveryScope::all,
                      .minimum_item_count = 3,
                      .discount_type = DiscountType::percent,
                      .discount_value = 0.5};
    return promotion;
}

// A percent value is a fraction, so 0.1 means ten percent, while a value discount is in złoty. The
// id is what the form stores as the chosen code and what the cases compare.
PromoCodeRedeemed code(std::string id, DiscountTarget target, DiscountType type, double value, std::string tag = {})
{
    return {.objectId = std::move(id),
            .parent = {.tag = std::move(tag), .discountTarget = target, .discountType = type, .value = value}};
}

const PromoCodeRedeemed tenPercent = code("ten", DiscountTarget::order, DiscountType::percent, 0.1);
const PromoCodeRedeemed voucher = code("voucher", DiscountTarget::order, DiscountType::value, 100, "voucher");
const PromoCodeRedeemed offDelivery = code("ride", DiscountTarget::delivery, DiscountType::value, 8);

// Each case runs the whole calculation on a fresh form. The order lines show the goods before any
// discount, then delivery, the code, the promotions and the sum; a line is left out when it does
// not apply, such as delivery for an order to a table.
TEST(CheckoutAmounts, AreWorkedOutAndWorded)
{
    // The defaults describe the plain case, and a case names only what differs: goods of 2 * 20 +
    // 10 = 50, delivery at 8, no repeat days, no threshold and no codes. An empty `chosen` lets
    // the first offered code be taken, whereas "none" stands for a customer who declined.
    struct Case {
        const char* name;
        DeliveryType kind = delivery;
        BasketItems basket = {row(20, 2), row(10, 1)};
        std::size_t days = 0;
        FreeDeliveryThreshold threshold;
        CodeOffer codes;
        std::string chosen;
        std::string expectedCode;
        double minimumBase = 50;
        std::vector<std::string> lines;
    };
    // Repeat days multiply both goods and delivery: three days make 150 and 24. The threshold is
    // met by an equal amount and is compared with the goods of all days before the code, so 50
    // ships free although ten percent leaves 45. The product 16.9 * 3 need not equal the double
    // 50.7 exactly, so the comparison has to bear a rounding error. The sum stops at 0 when a
    // voucher of 100 meets goods worth 50, and 100.1 - 100 must read 0.1 without a floating point
    // tail.
    const Case cases[]{
        {.name = "plain", .lines = {"Zamówienie: 50 zł", "Dostawa: 8 zł", "Suma: 58 zł"}},
        {.name = "threshold just met",
         .threshold = {true, 50},
         .lines = {"Zamówienie: 50 zł", "Dostawa: 0 zł", "Suma: 50 zł"}},
        {.name = "threshold just met by fractions",
         .basket = {row(16.9, 3)},
         .threshold = {true, 50.7},
         .minimumBase = 50.7,
         .lines = {"Zamówienie: 50.7 zł", "Dostawa: 0 zł", "Suma: 50.7 zł"}},
        {.name = "threshold met by the days",
         .days = 3,
         .threshold = {true, 100},
         .minimumBase = 150,
         .lines = {"Zamówienie: 150 zł", "Dostawa: 0 zł", "Suma: 150 zł"}},
        {.name = "a delivery for every day",
         .days = 3,
         .threshold = {true, 200},
         .minimumBase = 150,
         .lines = {"Zamówienie: 150 zł", "Dostawa: 24 zł", "Suma: 174 zł"}},
        {.name = "to a table", .kind = sitin, .lines = {"Zamówienie: 50 zł", "Suma: 50 zł"}},
        {.name = "the first code is chosen, and the threshold counts before it",
         .threshold = {true, 50},
         .codes = {{tenPercent, voucher}},
         .expectedCode = "ten",
         .minimumBase = 45,
         .lines = {"Zamówienie: 50 zł", "Dostawa: 0 zł", "Kod promocyjny: -5 zł", "Suma: 45 zł"}},
        {.name = "declined",
         .codes = {{tenPercent}},
         .chosen = "none",
         .expectedCode = "none",
         .lines = {"Zamówienie: 50 zł", "Dostawa: 8 zł", "Suma: 58 zł"}},
        {.name = "a code that no longer fits",
         .codes = {{}, {tenPercent}},
         .chosen = "ten",
         .lines = {"Zamówienie: 50 zł", "Dostawa: 8 zł", "Suma: 58 zł"}},
        {.name = "a delivery code",
         .codes = {{tenPercent, offDelivery}},
         .chosen = "ride",
         .expectedCode = "ride",
         .lines = {"Zamówienie: 50 zł", "Dostawa: 8 zł", "Kod promocyjny: -8 zł", "Suma: 50 zł"}},
        {.name = "a delivery code on a collection",
         .kind = collect,
         .codes = {{offDelivery}},
         .expectedCode = "ride",
         .lines = {"Zamówienie: 50 zł", "Suma: 50 zł"}},
        {.name = "a delivery code on a free delivery",
         .basket = {row(50, 1), row(0, 1, product_tags::freeDelivery)},
         .codes = {{offDelivery}},
         .expectedCode = "ride",
         .lines = {"Zamówienie: 50 zł", "Dostawa: 0 zł", "Suma: 50 zł"}},
        {.name = "a promotion",
         .basket = {row(20, 2), row(10, 1), halfPriceThird()},
         .minimumBase = 45,
         .lines = {"Zamówienie: 50 zł", "Dostawa: 8 zł", "Trzeci taniej: -5 zł", "Suma: 53 zł"}},
        {.name = "a voucher beyond the order",
         .kind = collect,
         .basket = {row(20, 2), row(10, 1), halfPriceThird()},
         .codes = {{voucher}},
         .expectedCode = "voucher",
         .lines = {"Zamówienie: 50 zł", "Kod promocyjny: -100 zł", "Trzeci taniej: -5 zł", "Suma: 0 zł"}},
        {.name = "a small rest",
         .kind = collect,
         .basket = {row(100.1, 1)},
         .codes = {{voucher}},
         .expectedCode = "voucher",
         .minimumBase = 100.1,
         .lines = {"Zamówienie: 100.1 zł", "Kod promocyjny: -100 zł", "Suma: 0.1 zł"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        OrderForm form{.selected_delivery_type = each.kind, .promo_code_object_id = each.chosen};
        // Zero repeat days is the ordinary single order and still counts the goods once; the size
        // of this list is the multiplier.
        form.repeat_information.resize(each.days);
        workOutAmounts(form, each.basket, {.price = 8, .threshold = each.threshold, .distance = 2}, each.codes);
        EXPECT_THAT(summaryLines(form), ElementsAreArray(each.lines));
        // The calculation also settles the code in the form. A code chosen earlier that has moved
        // to the second list, of codes that do not fit, is cleared, while a delivery code stays
        // chosen on a collection even though it takes nothing off.
        EXPECT_EQ(form.promo_code_object_id, each.expectedCode);
        // The base for the minimum order falls with a percent code or a promotion, 50 - 5 = 45,
        // but a voucher leaves it at the full 50, as does a delivery code.
        EXPECT_DOUBLE_EQ(minimumOrderBase(form), each.minimumBase);
        EXPECT_EQ(form.delivery_information.distance, each.kind == delivery ? 2 : 0);
    }
}

// The amounts are multiples of an eighth, which a double holds exactly, so the comparisons can be
// exact. The order discount of 9 must not count: 30.125 - 5 = 25.125 passes the minimum of 25,
// whereas taking off the 9 as well would leave 16.125 and raise a hint.
TEST(CheckoutAmounts, HintsLeaveThePromoCodeOutAndRoundToHundredths)
{
    OrderForm form{.delivery_price = 8,
                   .total_order_cost = 30.125,
                   .selected_delivery_type = delivery,
                   .order_discount = 9,
                   .promotion_discount = 5};
    const DeliveryTerms terms{.minimumOrder = 25, .threshold = {true, 50}};
    EXPECT_EQ(shortfallsOf(form, terms).minimumOrder, std::nullopt);
    // The goods meet the threshold whatever the promotion takes off, so it is not counted as lacking.
    EXPECT_EQ(shortfallsOf(form, terms).freeDelivery, 19.88);
    // Goods worth the minimum lack nothing, and a promotion worth more than the goods leaves them worth nothing.
    form.promotion_discount = 5.125;
    EXPECT_EQ(shortfallsOf(form, terms).minimumOrder, std::nullopt);
    form.promotion_discount = 40;
    // The goods are held at zero before the subtraction, so the shortfall is the whole 25 and not
    // 25 + 9.875. After that, a delivery that is free already has no threshold hint, and a
    // collection has no minimum, even one of 40.
    EXPECT_EQ(shortfallsOf(form, terms).minimumOrder, 25);
    form.delivery_price = 0;
    EXPECT_EQ(shortfallsOf(form, terms).freeDelivery, std::nullopt);
    form.selected_delivery_type = collect;
    EXPECT_EQ(shortfallsOf(form, {.minimumOrder = 40}).minimumOrder, std::nullopt);
}

// For a delivery the order of the checks is address, phone, distance, minimum order, and only the
// first fault is told. A missing date is judged separately, so it can follow as a second message.
// A delivery needs no name, a collection needs phone and name but no address, and an order to a
// room needs none of them.
TEST(CheckoutChecks, ObjectToTheFirstFaultOfTheKindAndThenToAMissingDate)
{
    const std::string address = "Wymagane jest podanie pełnego adresu dostawy.";
    const std::string date = "Wymagany jest wybranie daty realizacji zamówienia.";
    const std::string inPerson = " dla zamówień z odbiorem osobistym.";
    struct Case {
        DeliveryType kind = delivery;
        std::string street = "Długa";
        std::string phone = "48600100200";
        std::string name = "Ola";
        DeliveryStatus status = DeliveryStatus::ok;
        // The goods are worth 25 and so is the minimum. A discount of 0 just passes, and a
        // discount of 1 leaves 24 and fails, so here the order discount counts, unlike in the
        // hints above.
        double discount = 0;
        CompletionType completion = CompletionType::asap;
        std::vector<std::string> alerts;
    };
    const Case cases[]{
        {.name = ""},
        {.status = DeliveryStatus::not_available},
        {.street = "", .phone = "", .alerts = {address}},
        {.phone = "",
         .status = DeliveryStatus::too_far,
         .alerts = {"Wymagane jest podanie numeru telefonu w razie problemów z dostawą lub zamówieniem."}},
        {.status = DeliveryStatus::too_far,
         .discount = 1,
         .alerts = {"Przykro nam, ale jesteś za daleko i dostawa nie jest możliwa."}},
        {.status = DeliveryStatus::address_missing, .alerts = {address}},
        {.discount = 1,
         .alerts =
             {"Minimalna kwota zamówienia nie została osiągnieta. Zamów za minimum 25 zł aby zamówic z dostawą."}},
        {.kind = collect, .street = "", .status = DeliveryStatus::too_far, .discount = 1},
        {.kind = collect, .name = "", .alerts = {"imię i  nazwisko jest wymagany " + inPerson}},
        {.kind = collect,
         .phone = "",
         .name = "",
         .alerts = {"numer telefonu oraz imię i  nazwisko są wymagane " + inPerson}},
        {.kind = collect,
         .phone = "",
         .completion = CompletionType::schedule,
         .alerts = {"numer telefonu jest wymagany " + inPerson, date}},
        {.completion = CompletionType::today, .alerts = {date}},
        {.kind = room, .street = "", .phone = "", .name = ""},
    };
    app_framework::Strings strings;
    for (const Case& each : cases) {
        // The cases have no names, so the trace gives the index in the table. Whole lists are
        // compared, which also fails a case that raises an extra objection or swaps two of them.
        SCOPED_TRACE(&each - cases);
        const OrderForm form{.delivery_address = {.city = "Kraków",
                                                  .street = each.street,
                                                  .building_number = "5",
                                                  .phone_number = each.phone,
                                                  .user_name = each.name},
                             .total_order_cost = 25,
                             .selected_delivery_type = each.kind,
                             .order_discount = each.discount,
                             .selected_completion_type = each.completion};
        std::vector<std::string> alerts;
        for (const Objection& objection : objectionsTo(form, {each.status, 25, "pln"}, strings))
            alerts.push_back(objection.message);
        EXPECT_EQ(alerts, each.alerts);
    }
}

// A time of day counts as passed from the very second it arrives, so `now` itself is too late for
// today. A schedule tagged as days carries an hour and follows the same rule; one tagged as dates
// does not, since its day goes on after the hour has gone.
TEST(CheckoutChecks, ObjectToATimeOfDayThatHasComeButNotToADate)
{
    const Timestamp now{1718186400s};
    using enum CompletionType;
    struct Case {
        const char* name;
        CompletionType completion;
        ScheduleTag tag;
        Timestamp time;
        std::vector<RepeatDay> days;
        bool hasPassed;
    };
    const Case cases[]{
        {"none chosen", asap, ScheduleTag::other, {}, {}, false},
        {"today, a second ago", today, ScheduleTag::other, now - 1s, {}, true},
        {"today, this second", today, ScheduleTag::other, now, {}, true},
        {"today, in an hour", today, ScheduleTag::other, now + 1h, {}, false},
        {"an hour of a day, a minute ago", schedule, ScheduleTag::days, now - 1min, {}, true},
        {"a date, whose day lasts", schedule, ScheduleTag::dates, now - 1h, {}, false},
        {"days, the first of them today", schedule, ScheduleTag::dates, now + 24h, {{now - 1h}, {now + 24h}}, false},
    };
    app_framework::Strings strings;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The contact data and the schedule id are filled in so that no other objection can
        // appear. A collection keeps address, distance and minimum out of the result as well.
        const OrderForm form{.delivery_address = {.phone_number = "48600100200", .user_name = "Ola"},
                             .selected_delivery_type = collect,
                             .completion_time = each.time,
                             .selected_completion_type = each.completion,
                             .schedule_object_id = each.completion == asap ? "" : "week",
                             .schedule_tag = each.tag,
                             .repeat_information = each.days};
        std::vector<std::string_view> subjects;
        for (const Objection& objection : objectionsTo(form, {.now = now}, strings))
            subjects.push_back(objection.subject);
        EXPECT_EQ(subjects, each.hasPassed ? std::vector{passedTime} : std::vector<std::string_view>{});
    }
}

// With all three methods on, a collection starts with online payment and a table with card. Online
// is still the answer for a room when nothing else is offered, and no method at all gives no
// default.
TEST(CheckoutOptions, OnlinePaymentComesFirstExceptOnSite)
{
    EXPECT_EQ(defaultPayment({true, true, true}, collect), PaymentMethod::online);
    EXPECT_EQ(defaultPayment({true, true, true}, sitin), PaymentMethod::card);
    EXPECT_EQ(defaultPayment({.online = true}, room), PaymentMethod::online);
    EXPECT_EQ(defaultPayment({}, delivery), std::nullopt);
}

// An offset of two days from Wednesday lands on a closed Friday, so the date moves on to Saturday,
// the one day opened here, 72 hours ahead. The relative schedule is passed in first and must come
// out second, behind the one fixed for 24 hours ahead.
TEST(CheckoutSchedules, ARelativeDateSkipsClosedDaysAndTheListIsSorted)
{
    const Timestamp wednesday{1718186400s};
    OpeningHours hours;
    hours.is_active = true;
    hours.on(7) = OpeningDay{.is_open = true};
    const platform::EventLoop loop;
    platform::TestClock clock{loop};
    clock.set(wednesday);
    const auto items = scheduleItems({{.objectId = "relative", .completionOffset = std::chrono::days{2}},
                                      {.objectId = "fixed", .completionTime = wednesday + 24h}},
                                     hours, clock);
    // An assertion and not an expectation, because the lines below index the list.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].schedule.objectId, "fixed");
    EXPECT_EQ(items[1].completion_time, wednesday + 72h);
}

} // namespace
} // namespace fuvo::checkout
