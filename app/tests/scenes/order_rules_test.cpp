/*
 * Checks the rules that turn an Order into words, colours, sums and offered actions, by calling
 * them directly with orders made by hand and without opening a scene. Many tests are tables: a
 * case pairs an order with the expected result, and a loop runs the rule over them. OrderRules
 * supplies the wording and a clock standing at noon on 12-06-2024, from which the expected dates
 * and times follow.
 */
#include "app/data/records/decoders.h"
#include "app/misc/order_counts.h"
#include "app/scenes/order/order_help.h"
#include "app/scenes/order/order_state.h"
#include "app/scenes/order/order_sums.h"
#include "app/scenes/order/order_thread.h"
#include "app/scenes/orders/order_card_texts.h"
#include "app/scenes/orders/order_groups.h"
#include "app/scenes/orders_history/history_card.h"
#include "app/tests/support/test_app.h"

namespace fuvo {
namespace {

using namespace testing;
using enum OrderStatus;
using enum DeliveryType;
using ui_framework::Colors;

// Both members are ready before a test body starts, and now is read once, so a whole table is
// measured against the same moment.
class OrderRules : public TestApp {
protected:
    /// An order that is due so long after noon, which is the time now; without `dueIn` it has no time.
    [[nodiscard]] Order order(OrderStatus status, DeliveryType type, std::optional<std::chrono::seconds> dueIn = {},
                              std::optional<ScheduleTag> schedule = {}) const
    {
        // A default Timestamp is what the rules take as no time.
        const Timestamp due = dueIn ? now + *dueIn : Timestamp{};
        Order result{.orderId = "4711", .status = status, .deliveryType = type, .completionTime = due};
        // The same moment goes into both fields, so a case need not care which of them a rule
        // reads for its delivery type.
        result.deliveryInformation.drop_time = due;
        if (schedule)
            result.schedule = {.deliveryNote = "pod drzwi", .collectNote = "od podwórza", .tag = *schedule};
        return result;
    }

    const OrderWording words{app().strings, app().temp_helper};
    const Timestamp now = device.clock().now();
};

TEST_F(OrderRules, GroupsComeInAFixedOrderAndKeepTheirOrdersSequence)
{
    const struct {
        const char* code;
        OrderStatus status;
        DeliveryType type;
        Tone tone;
    } answer[] = {
        {"a", refunded, delivery, &Colors::green}, {"b", preparing, collect, &Colors::blue},
        {"c", ready, room, &Colors::green},        {"d", ready, delivery, &Colors::yellow},
        {"e", cancelled, collect, &Colors::red},   {"f", ready, collect, &Colors::green},
        {"g", waiting, sitin, &Colors::red},       {"h", completed, room, &Colors::green},
        {"i", ready, sitin, &Colors::green},
    };
    // Status 7 belongs to no group. This order stays at the front of the list through the whole
    // test and must never be listed.
    OrderList orders{std::make_shared<Order>(order(OrderStatus{7}, collect))};
    EXPECT_THAT(groupOrders(orders, words), IsEmpty());
    for (const auto& [code, status, type, tone] : answer) {
        orders.push_back(std::make_shared<Order>(Order{.orderId = code, .status = status, .deliveryType = type}));
        // The tone of a single order is not that of its group: the cancelled e is red and the
        // refunded a is green, yet both end up under a black heading.
        EXPECT_EQ(toneInList(*orders.back()), tone) << code;
    }

    // A group is boiled down to its title, its tone and the joined order codes. Codes keep the
    // sequence of the input: room c, collect f and sitin i become cfi.
    std::vector<std::tuple<std::string, Tone, std::string>> listed;
    for (const OrderGroup& group : groupOrders(orders, words)) {
        std::string codes;
        for (const OrderPtr& member : group.orders)
            codes += member->orderId;
        listed.emplace_back(group.title, group.tone, codes);
    }
    EXPECT_THAT(listed, ElementsAre(FieldsAre("CZEKA NA AKCEPTACJE LOKALU", &Colors::red, "g"),
                                    FieldsAre("GOTOWE DO ODBIORU", &Colors::green, "cfi"),
                                    FieldsAre("W DOSTAWIE", &Colors::yellow, "d"),
                                    FieldsAre("W REALIZACJI", &Colors::blue, "b"),
                                    FieldsAre("POPRZEDNIE ZAMÓWIENIA", &Colors::black, "aeh")));
}

TEST_F(OrderRules, TheHeaderCountsAReadyOrderWhereTheListShowsIt)
{
    const char* const inDelivery = "W DOSTAWIE";
    const char* const toCollect = "GOTOWE DO ODBIORU";
    // A ready order counts as delivering unless its type is collect, sitin or room. A type that is
    // absent, null or unknown, like drone, falls on the delivery side in both the list and the
    // header.
    const std::tuple<nlohmann::json, std::string, OrderCounts> cases[] = {
        {{{"deliveryType", "delivery"}}, inDelivery, {.delivering = 1}},
        {{{"deliveryType", "collect"}}, toCollect, {.ready = 1}},
        {{{"deliveryType", "sitin"}}, toCollect, {.ready = 1}},
        {{{"deliveryType", "room"}}, toCollect, {.ready = 1}},
        {nlohmann::json::object(), inDelivery, {.delivering = 1}},
        {{{"deliveryType", nullptr}}, inDelivery, {.delivering = 1}},
        {{{"deliveryType", "drone"}}, inDelivery, {.delivering = 1}},
    };
    for (const auto& [type, group, counts] : cases) {
        nlohmann::json record = type;
        record["status"] = 2;
        const OrderList orders{std::make_shared<Order>(JsonReader{record}.as<Order>())};
        EXPECT_THAT(groupOrders(orders, words), ElementsAre(Field(&OrderGroup::title, group))) << record;
        EXPECT_EQ(countByStage(orders), counts) << record;
    }
}

TEST_F(OrderRules, ACardTellsHowLongToWait)
{
    const auto untyped = [](Order given) {
        given.deliveryType.reset();
        return given;
    };
    // Time left is rounded to whole minutes: 60 min 29 s gives 60 min, 30 s gives 1 min and 29 s
    // gives 0, worded as a moment. From 60 min 30 s on, the clock time is shown instead. A
    // schedule replaces the countdown while the order is preparing, not once it is ready. An order
    // without a type is worded as a delivery.
    const std::pair<Order, StatusTexts> cases[] = {
        {order(waiting, delivery, 20min), {"", "czeka na akceptacje", "może to potrwać kilka minut"}},
        {order(preparing, collect), {"", "zaakceptowane", "ustalamy czas dostawy"}},
        {order(preparing, delivery, 60min + 29s), {"dostawa za", "60 min"}},
        {order(preparing, delivery, 60min + 30s), {"Dostawa około", "Dzisiaj | 13:00"}},
        {order(preparing, delivery, 30s), {"dostawa za", "1 min"}},
        {order(preparing, delivery, 29s), {"dostawa", "jeszcze chwila"}},
        {order(preparing, sitin, 5min), {"odbiór za", "5 min"}},
        {order(preparing, collect, -5min), {"", "powinno być gotowe"}},
        {order(preparing, collect, 24h), {"Do odbioru po", "13-06-2024 | 12:00"}},
        {order(preparing, collect, 5min, ScheduleTag::today), {"zaplanowane na", "Dzisiaj | 12:05", "od podwórza"}},
        {order(ready, delivery, 5min, ScheduleTag::today), {"dostawa za", "5 min"}},
        {order(ready, delivery), {"dostawa", "jeszcze chwila"}},
        {order(ready, room, 5min), {"", "Gotowe", "Zapraszamy do odbioru."}},
        {untyped(order(ready, collect, 5min)), {"dostawa za", "5 min"}},
        {order(completed, collect, -24h), {"Zakończone: 11-06-2024"}},
        {order(completed, collect), {"Zakończone"}},
        {order(cancelled, collect), {"anulowane"}},
        {order(refunded, collect), {"anulowane | płatność zwrócona"}},
    };
    for (const auto& [given, texts] : cases)
        EXPECT_THAT(statusTexts(given, now, words), FieldsAre(texts.status, texts.time1, texts.time2));
}

TEST_F(OrderRules, TheDetailWordsTheStateInItsBarAndItsList)
{
    // While preparing, the title depends on type and schedule, and the dates tag shows the day
    // without the hour. The line break after W realizacji stays even when no planned time follows.
    // An unknown status such as 7 takes the title of a waiting order but gets an empty
    // description.
    const struct {
        Order given;
        const char* title;
        Tone tone;
        const char* description;
    } cases[] = {
        {order(waiting, collect, 1h), "Czeka na akceptację", &Colors::red, "Czeka na akceptację"},
        {order(waiting, collect, 1h, ScheduleTag::today), "Czeka na akceptację", &Colors::red,
         "Czeka na akceptację\nDzisiaj | 13:00"},
        {order(preparing, collect), "Poinformujemy gdy będzie gotowe", &Colors::blue, "W realizacji\n"},
        {order(preparing, collect, 1h), "Do odbioru po: Dzisiaj | 13:00", &Colors::blue, "W realizacji\n"},
        {order(preparing, room, 24h, ScheduleTag::days), "Dostawa około: 13-06-2024 | 12:00", &Colors::blue,
         "W realizacji\n13-06-2024 | 12:00"},
        {order(preparing, delivery, 24h, ScheduleTag::dates), "Zaplanowane na: 13-06-2024", &Colors::blue,
         "W realizacji\nZaplanowane na wybrane dni"},
        {order(ready, collect, 1h), "Kod odbioru: 4711", &Colors::green, "gotowe do odbioru"},
        {order(ready, sitin, 1h), "Kod odbioru: 4711", &Colors::green, "gotowe do odbioru"},
        {order(ready, room, 1h), "Kod odbioru: 4711", &Colors::green, "gotowe do odbioru"},
        {order(ready, delivery, 1h), "Kod odbioru: 4711\nDostawa około: Dzisiaj | 13:00", &Colors::yellow,
         "W drodze do klienta"},
        {order(ready, delivery), "Kod odbioru: 4711", &Colors::yellow, "W drodze do klienta"},
        {Order{.orderId = "4711", .status = ready}, "Kod odbioru: 4711", &Colors::yellow, "W drodze do klienta"},
        {order(completed, collect), "Odebrane", &Colors::green, "Dostarczone"},
        {order(cancelled, collect), "Anulowane", &Colors::red, "Anulowane"},
        {order(refunded, collect), refundedText, &Colors::green, refundedText},
        {order(OrderStatus{7}, collect), "Czeka na akceptację", &Colors::red, ""},
    };
    for (const auto& [given, title, tone, description] : cases) {
        EXPECT_THAT(headlineOf(given, words), FieldsAre(title, tone, _, given.status == ready));
        EXPECT_EQ(statusDescription(given, words), description);
    }
}

TEST(OrderSums, ShowDiscountsWithoutTakingThemOffAgain)
{
    const auto share = [](DiscountTarget target, double value) {
        return PromoCodeDefinition{.discountTarget = target, .discountType = DiscountType::percent, .value = value};
    };
    // A product tagged promotion carries its discount as a positive price; it is left out of
    // Produkty and printed with a minus.
    const OrderProduct promotion{.name = "Trzeci taniej", .price = 4, .tag = "promotion"};
    // First case: 2 * 10 + 5 = 25, times three repeats makes 75, and delivery is added once for
    // 87. Second: 33.3 - 4.995 - 4 = 24.305 is already in orderValue, so the sum adds just the
    // delivery price of 1, although a collect order prints no delivery line. Third: 3 * 0.1 must
    // print as 0.3 despite binary rounding, and the code shows -3 while the sum stays 0.3 + 6.
    const std::pair<Order, std::vector<std::string>> cases[] = {
        {{.deliveryType = delivery,
          .products = {{.price = 10, .quantity = 2}, {.price = 5, .categoryObjectId = "option"}},
          .deliveryPrice = 12,
          .paymentStatus = 0,
          .repeatInformation = {{}, {}, {}}},
         {"Produkty: 75 zł", "Dostawa: 12 zł", "Suma: 87 zł (PŁATNE PRZY ODBIORZE)"}},
        {{.deliveryType = collect,
          .products = {{.price = 33.3}, promotion, {.name = "Druga", .price = 9, .tag = "promotion"}},
          .orderValue = 24.305,
          .deliveryPrice = 1,
          .paymentStatus = 1,
          .promoCode = share(DiscountTarget::order, 0.15)},
         {"Produkty: 33.3 zł", "Kod promocyjny: -4.995 zł", "Trzeci taniej: -4 zł", "Suma: 25.305 zł (ZAPŁACONE)"}},
        {{.deliveryType = delivery,
          .products = {{.price = 0.1, .quantity = 3}, {.price = 0, .tag = "promotion"}},
          .orderValue = 0.3,
          .deliveryPrice = 6,
          .promoCode = share(DiscountTarget::delivery, 0.5)},
         {"Produkty: 0.3 zł", "Dostawa: 6 zł", "Kod promocyjny: -3 zł", "Suma: 6.3 zł (ZAPŁACONE)"}},
    };
    for (const auto& [given, lines] : cases)
        EXPECT_EQ(sumLines(given), lines);
}

TEST_F(OrderRules, TheThreadInterleavesBothSidesAndMarksWhatMatters)
{
    // The customer's later message is listed first, so the thread must sort by time across both
    // sides. The true in Słucham keeps it from getting the dot that Za późno receives.
    Order talk{.store = std::make_shared<Store>(Store{.name = "Bella"}),
               .messageFromCustomer = {{"Anuluję", now + 2min, "cancel"}, {"Halo", now, "message"}},
               .messageFromStore = {{"Słucham", now + 1min, "", true}, {"Za późno", now + 3min, "important_message"}}};
    // The warning sign goes to the tags cancel and important_message. The dot is for store
    // messages: the customer's own have no flag set either and still get none.
    EXPECT_THAT(buildMessageThread(talk, words),
                ElementsAre(FieldsAre("Halo", "Ja | Dzisiaj | 12:00", false, false),
                            FieldsAre("Słucham", "Bella | Dzisiaj | 12:01", true, false),
                            FieldsAre("\u26A0\uFE0F Anuluję", "Ja | Dzisiaj | 12:02", false, false),
                            FieldsAre("● \u26A0\uFE0F Za późno", "Bella | Dzisiaj | 12:03", true, true)));
    // Without a store the whole sender line goes empty, the time included.
    talk.store = nullptr;
    EXPECT_EQ(buildMessageThread(talk, words).back().sender, "");
}

TEST_F(OrderRules, TheLatestWordOnCancellingDecidesWhatIsOffered)
{
    // These two carry the same time, and the tie has to go to the later one in the list. In the
    // case with askLater the time wins over the place in the list: it is one second younger than
    // undo, so undoCancel is offered.
    const OrderMessage ask{.time = now, .tag = "cancel"};
    const OrderMessage undo{.time = now, .tag = "cancel_cancel"};
    const OrderMessage askLater{.time = now + 1s, .tag = "cancel"};
    const OrderMessage chat{.time = now + 2s, .tag = "message"};
    // Cancelling is offered while the order waits and no longer once it is preparing. A message
    // with another tag, like chat, does not count. Table number 0 or an empty room code means not
    // given yet and brings the option to add one.
    const std::pair<Order, std::vector<OrderOption>> cases[] = {
        {{.status = waiting}, {OrderOption::cancel}},
        {{.status = waiting, .messageFromCustomer = {ask, chat}}, {OrderOption::undoCancel}},
        {{.status = waiting, .messageFromCustomer = {ask, undo}}, {OrderOption::cancel}},
        {{.status = waiting, .messageFromCustomer = {ask, askLater, undo}}, {OrderOption::undoCancel}},
        {{.status = preparing, .messageFromCustomer = {ask}}, {}},
        {{.orderId = "0", .status = completed, .deliveryType = sitin}, {OrderOption::addTableNumber}},
        {{.status = waiting, .deliveryType = room}, {OrderOption::addRoomNumber, OrderOption::cancel}},
        {{.orderId = "12", .status = ready, .deliveryType = room}, {}},
    };
    for (const auto& [given, options] : cases)
        EXPECT_EQ(optionsOf(given), options);
}

TEST_F(OrderRules, HelpLastsTwoDaysAndNamesTheCourierOnlyWhenItIsKnown)
{
    // The limit is exclusive: one second short of 48 hours still gets help, 48 hours sharp does
    // not. An order that is merely ready gets none, however fresh.
    EXPECT_TRUE(offersHelp(order(cancelled, delivery, -48h + 1s), now));
    EXPECT_FALSE(offersHelp(order(completed, delivery, -48h), now));
    EXPECT_FALSE(offersHelp(order(ready, delivery, 0s), now));

    // Name and number of the courier are filled in, but deliveryProviderObjectId decides: until it
    // is set, the advice gives the store's contacts. For a room order the store is the contact
    // again, although the id is still there.
    Order given{.deliveryType = delivery,
                .store = std::make_shared<Store>(Store{.addressInformation = {.phone_number = "481", .email = "a@b"}}),
                .deliveryInformation = {.delivery_provider_name = "Kurier", .delivery_provider_phone_number = "482"}};
    EXPECT_THAT(handOverAdvice(given), FieldsAre("Dostawa", EndsWith("problem. tel. 481, email: a@b"), "481"));
    given.deliveryProviderObjectId = "couriers";
    EXPECT_THAT(handOverAdvice(given), FieldsAre("Dostawa", HasSubstr("firma Kurier skontaktuj"), "482"));
    given.deliveryType = room;
    EXPECT_THAT(handOverAdvice(given), FieldsAre("Odbiór", HasSubstr("email: a@b. Zachęcamy"), "481"));
}

TEST_F(OrderRules, TheHistoryNamesAnOrderByItsCodeTableOrRoom)
{
    // The number 0 means no table given for sitin, while an order without a type shows it as a
    // real code. Such an order gets the collect icon here, though the card and the header treat it
    // as a delivery.
    const std::tuple<std::optional<DeliveryType>, const char*, const char*, const char*> cases[] = {
        {delivery, "", "delivery.png", "Tu będzie kod odbioru"},
        {std::nullopt, "0", "collect.png", "Kod odbioru: 0"},
        {sitin, "7", "sitin.png", "Zamówienie do stolika nr. 7"},
        {sitin, "0", "sitin.png", "Zamówienie do stolika (nr. nie podano)"},
        {room, "12a", "room.png", "Zamówienie do pokoju nr. 12a"},
        {room, "", "room.png", "Zamówienie do pokoju (nr. nie podano)"},
    };
    for (const auto& [type, code, icon, title] : cases)
        EXPECT_THAT(historyCard({.orderId = code, .status = completed, .deliveryType = type}, words),
                    FieldsAre(EndsWith(icon), title, "", &Colors::green));
    // A refunded order is red here, unlike the green it has in the list and in the detail.
    EXPECT_THAT(historyCard({.status = refunded, .orderTime = now}, words),
                FieldsAre(_, _, "Zamówione: Dzisiaj | 12:00", &Colors::red));
}

} // namespace
} // namespace fuvo
