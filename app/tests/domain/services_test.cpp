/*
 * Runs the app's services with a scripted backend, clock and phone and checks the rules that span
 * several of them. An answer given to an endpoint beforehand serves the next request, while
 * release() answers one that is already waiting, which lets a test look at the state in between.
 * phone.wait() lets requests and animations proceed. Where a test calls quit(), the checks that
 * follow read what the next run loaded.
 */
#include "app/tests/domain/services_test.h"

#include "app/data/glyphs.h"
#include "app/data/local_files.h"
#include "app/services/option_sheet.h"
#include "ui_framework/ui/button.h"

namespace fuvo {
namespace {

using namespace testing;
using Json = nlohmann::json;

TEST_F(ServicesTest, TheWeekdayFollowsTheClockPastMidnight)
{
    // Weekdays count from Sunday as 1, so Thursday is 5. It is the only day with hours here.
    constexpr int thursday = 5;
    OpeningHours hours;
    hours.is_active = true;
    hours.on(thursday) = OpeningDay{true, {0, 0}, {23, 59}};

    // 12 June 2024 is a Wednesday. Three minutes later it is Thursday, and the same hours must
    // give the opposite answer without a restart.
    device.clock().setLocal({2024, 6, 12, 23, 58});
    EXPECT_FALSE(app().stores.isOpen(true, hours));
    EXPECT_TRUE(app().stores.isOpenTomorrow(hours));
    device.clock().setLocal({2024, 6, 13, 0, 1});
    EXPECT_TRUE(app().stores.isOpen(true, hours));
}

TEST_F(ServicesTest, EndingFreeDeliveryTakesBackItsPriceAndItsOwnLabel)
{
    const StorePtr store = list({.objectId = "S1", .deliveryInformation = {.price = 8}});
    app().stores.setFreeDelivery("S1", true);
    // The repeated call is deliberate. If it saved the price again, it would save the 0 set by the
    // first call, and the original 8 could not come back.
    app().stores.setFreeDelivery("S1", true);
    EXPECT_EQ(store->deliveryInformation.price, 0);
    EXPECT_EQ(store->label, "darmowa dostawa");

    app().stores.setFreeDelivery("S1", false);
    EXPECT_EQ(store->deliveryInformation.price, 8);
    EXPECT_EQ(store->label, "");

    // The label now belongs to something else. Switching free delivery off may clear only its own
    // text, so this one has to stay.
    app().stores.setLabel("S1", "danie dnia");
    app().stores.setFreeDelivery("S1", false);
    EXPECT_EQ(store->label, "danie dnia");
}

// After free delivery the price that the checkout shows is the one that the backend charges, wherever the customer
// moves.
TEST_F(ServicesTest, FreeDeliveryThatHasEndedLeavesTheZonesToPriceDelivery)
{
    const GeoPoint near{50.07, 19.84};
    // The latitude differs by 0.054 degrees, and at about 111 km per degree that is 6 km: outside
    // the zone of 3 and inside the zone of 10.
    const GeoPoint sixKilometresAway{50.124, 19.84};
    const StorePtr store = list({.objectId = "S1",
                                 .location = near,
                                 .deliveryInformation = {.price = 20, .zones = {{3, 5, {}}, {10, 12, {}}}}});
    // The customer stands at the store, so the zone of 3 sets the price to 5 in place of the
    // store's own 20.
    Delivery::placeCustomer(*store, near);
    EXPECT_EQ(store->deliveryInformation.price, 5);

    app().stores.setFreeDelivery("S1", true);
    // Ending free delivery must not pin the price at 5. The move that follows has to be priced by
    // its zone, which gives 12.
    app().stores.setFreeDelivery("S1", false);
    Delivery::placeCustomer(*store, sixKilometresAway);
    EXPECT_EQ(store->deliveryInformation.price, 12);

    app().stores.setFreeDelivery("S1", true);
    // The move happens while delivery is free: the price stays 0, but the new zone must be
    // remembered. Ending the offer then gives 5 and not the 12 from before it started.
    Delivery::placeCustomer(*store, near);
    EXPECT_EQ(store->deliveryInformation.price, 0);
    app().stores.setFreeDelivery("S1", false);
    EXPECT_EQ(store->deliveryInformation.price, 5);
}

TEST_F(ServicesTest, DeliveryNeedsACourierAnAddressAndTheRange)
{
    const Delivery& delivery = app().services.delivery;
    // The store starts at exactly the limit of 5, which is still in range, while 5.1 is not.
    const StorePtr store = list({.deliveryInformation = {.distance = 5}, .delivery_distance = 5.0});
    EXPECT_EQ(delivery.getStatus(nullptr), DeliveryStatus::error);
    // Neither a courier nor an address is present here, and the missing courier is reported, so
    // that check comes before the address.
    EXPECT_EQ(delivery.getStatus(store), DeliveryStatus::not_available);
    store->deliveryType.delivery = true;
    EXPECT_EQ(delivery.getStatus(store), DeliveryStatus::address_missing);
    app().temp_data.set(temp::primaryDeliveryAddress, {.latitude = 51, .longitude = 19});
    EXPECT_EQ(delivery.getStatus(store), DeliveryStatus::ok);
    store->delivery_distance = 5.1;
    EXPECT_EQ(delivery.getStatus(store), DeliveryStatus::too_far);
}

TEST_F(ServicesTest, WordsDatesAndScheduledOrders)
{
    const TempHelper& helper = app().temp_helper;
    const Timestamp morning = device.clock().fromLocal({2024, 6, 12, 9, 5});
    EXPECT_EQ(helper.timestampToString(morning), "Dzisiaj | 9:05");
    EXPECT_TRUE(helper.isTodayOrFuture(morning));
    EXPECT_FALSE(helper.isTodayOrFuture(morning - 24h));
    // Polish letters lose their accents, capitals become small, and spaces, hyphens, apostrophes,
    // dots, slashes and "@" are dropped. The comma stays.
    EXPECT_EQ(helper.toCodename("Żółta Łódź-2, o'k@x.pl/"), "zoltalodz2,okxpl");

    // The tag decides how much of the completion time is shown: date and time, a fixed sentence or
    // the date alone. The day has no leading zero, the month has two digits.
    const std::pair<ScheduleTag, const char*> cases[] = {{ScheduleTag::days, "5-07-2024 | 18:30"},
                                                         {ScheduleTag::dates, "Zaplanowane na wybrane dni"},
                                                         {ScheduleTag::other, "5-07-2024"}};
    for (const auto& [tag, line] : cases) {
        const Order order{.deliveryType = DeliveryType::collect,
                          .schedule = OrderSchedule{.deliveryNote = "kurier", .collectNote = "przy ladzie", .tag = tag},
                          .completionTime = device.clock().fromLocal({2024, 7, 5, 18, 30})};
        // Both notes are set, and the one for collection is chosen because the order is collected.
        // FieldsAre compares by position, so reordering the fields of the result breaks this
        // check.
        EXPECT_THAT(app().services.schedule.getDisplayInfo(order), FieldsAre(line, "przy ladzie"));
    }
}

TEST_F(ServicesTest, ConsentsChangeOnlyWhenCommitted)
{
    Agreements& agreements = app().agreements;
    // Stands for a consent given earlier. The tag may disappear only when a withdrawal is saved.
    device.push().tags["marketing_push"] = "true";
    agreements.updateStateMarketing(true);
    agreements.updateStateMarketingPush(false);
    EXPECT_THAT(agreements.returnTempAgreementsData()[1],
                FieldsAre("Marketing", "marketing", true, device.clock().now()));
    // The draft above already holds the new value and its time, while the committed state is still
    // the old one.
    EXPECT_FALSE(agreements.getAgreementState(Agreement::marketing));

    // resetState drops the drafts, so the save after it has nothing to withdraw and the tag
    // survives.
    agreements.resetState();
    agreements.saveState();
    EXPECT_THAT(device.push().tags, SizeIs(1));

    agreements.updateStateMarketingPush(false);
    agreements.saveState();
    EXPECT_THAT(device.push().tags, IsEmpty());
    EXPECT_FALSE(agreements.getAgreementState(Agreement::marketing_push));
}

TEST_F(ServicesTest, AFailedFavouriteIsUndoneAfterAnotherStoreWasOpened)
{
    const auto heartOf = [&](const char* objectId) -> ui_framework::Button& {
        // The button takes no store argument and works for the one in temporary data, so the store
        // has to be set before the button is made.
        app().temp_data.set(temp::store, std::make_shared<Store>(Store{.objectId = objectId, .name = "Bar"}));
        return app().favorite_stores.newButton(spot());
    };
    app().temp_data.add(temp::favoriteStore, {"S2"});
    auto& first = heartOf("S1");
    tap(first);
    phone.wait(500ms);
    EXPECT_EQ(first.icon()->text(), glyphs::heart);
    const Endpoint request = backend.function("setUserFavoriteStore");
    // The request carries the whole list and not just the change. S2 was there before, so the new
    // entry is at index 1.
    EXPECT_EQ(request.lastBody()["favoriteStore"][1], (Json{{"objectId", "S1"}, {"imageUrl", ""}, {"name", "Bar"}}));

    // The button is gone before the refusal arrives, so undoing must not depend on it. The
    // reference first may not be used after this line.
    first.remove();
    const auto& second = heartOf("S2");
    request.release({{"status", 400}});

    EXPECT_THAT(app().temp_data.get(temp::favoriteStore), ElementsAre(FavoriteStoreEntry{"S2"}));
    // The undo concerns S1 only. This heart belongs to S2, which is still a favourite, and has to
    // stay filled.
    EXPECT_EQ(second.icon()->text(), glyphs::heart);
    phone.expect(failureToast());
}

TEST_F(ServicesTest, TheLoyaltyCardIsLookedUpOnceAndThenReadByItsId)
{
    LoyaltyCard& card = app().services.loyalty_card;
    std::vector<std::optional<double>> heard;
    const auto load = [&] {
        // Records no value both for a missing card and for a card without points, so a balance of
        // 0 stays distinguishable from a failure.
        card.getCard(app().lifetime, [&](const auto& state) { heard.push_back(state ? state->points : std::nullopt); });
        phone.wait(10ms);
    };
    backend.query("LoyaltyCardUser").answer(Json::parse(R"([{"objectId": "C1", "points": 0}])"));
    load();
    // The first lookup was a query. From here on the card is read by the id that it returned, so
    // the answer is set on that record.
    backend.read("LoyaltyCardUser", "C1").answer({{"objectId", "C1"}, {"points", 12}});
    load();
    backend.read("LoyaltyCardUser", "C1").failTransport();
    load();

    EXPECT_THAT(heard, ElementsAre(0, 12, std::nullopt));
    // The failed read told its caller that there is no card, but the last known one is kept with
    // its 12 points.
    EXPECT_EQ(card.getCard()->points, 12);
}

TEST_F(ServicesTest, OffersThePromoCodesThatFitTheOrder)
{
    using enum PromoCodeTarget;
    using Scope = DeliveryScope;
    using Off = DiscountTarget;
    const Timestamp now = device.clock().now();
    // Unless changed later, each code needs an order of 50, ends in an hour, belongs to store "A"
    // and is worth 5. The inner values are positional, so they must keep the order of the fields.
    const auto code = [&](const char* id, PromoCodeTarget where, Scope scope, Off off, int stock = 1) {
        return PromoCodeRedeemed{
            id, stock, {}, {"", "", "", "", "", 50, now + 1h, where, "A", scope, off, DiscountType::value, 5}};
    };
    PromoCodeRedeemed expired = code("expired", store, Scope::all, Off::order);
    // A code that ends at the current moment already counts as expired.
    expired.parent.expirationDate = now;
    app().promo_codes.set(
        {code("anywhere", all, Scope::delivery, Off::delivery), code("pickup", store, Scope::collect, Off::order, 2),
         code("courier", store, Scope::all, Off::delivery), code("usedUp", store, Scope::all, Off::order, 0), expired});
    quit();

    PromoCodes& codes = app().promo_codes;
    const auto ids = [](const PromoCodeList& offered) {
        std::string text;
        for (const PromoCodeRedeemed& entry : offered)
            text += entry.objectId + " ";
        return text;
    };
    // The code for all stores is offered whatever the delivery type. courier is left out because
    // it takes its discount off delivery, and a collected order has none.
    EXPECT_EQ(ids(codes.getAvailable("A", 50, DeliveryType::collect)), "anywhere pickup ");
    EXPECT_EQ(ids(codes.getAvailable("A", 50, DeliveryType::delivery)), "anywhere courier ");
    EXPECT_EQ(ids(codes.getAvailable("B", 50, DeliveryType::delivery)), "anywhere ");
    EXPECT_EQ(ids(codes.getAvailable("A", 49.99, DeliveryType::delivery)), "");
    // Lists what only the order value rules out: 49.99 is just under the minimum of 50. Used-up
    // and expired codes do not appear here either.
    EXPECT_EQ(ids(codes.getUnavailable("A", 49.99)), "pickup courier ");
    EXPECT_EQ(codes.getDiscountValue("pickup", 60), 5);
    // courier discounts delivery, so its share of the order value is 0.
    EXPECT_EQ(codes.getDiscountValue("courier", 60), 0);

    // Using a code takes one from its stock: pickup goes from 2 to 1 and remains, courier goes
    // from 1 to 0 and disappears.
    codes.use("pickup");
    codes.use("courier");
    EXPECT_EQ(ids(codes.getUnavailable("A", 10)), "pickup ");
}

TEST_F(ServicesTest, PromoCodesAreAskedForOnlyWhenSomeAreKeptAndAFailureKeepsThem)
{
    PromoCodes& codes = app().promo_codes;
    const Endpoint request = backend.query("PromoCodeRedeemed");
    codes.refresh();
    phone.wait(10ms);
    EXPECT_EQ(request.count(), 0);

    request.answer(Json::parse(R"([{"objectId": "P1", "stock": 1, "parent": {"code": "START"}}])"));
    // Passing true sends the request even though no codes are kept. The next refresh needs no such
    // push, because P1 is kept by then.
    codes.refresh(true);
    phone.wait(10ms);
    request.failTransport();
    codes.refresh();
    phone.wait(10ms);
    EXPECT_EQ(request.count(), 2);
    quit();

    // The second request failed, and the file still holds P1, so a failed refresh does not
    // overwrite the list with an empty one.
    EXPECT_THAT(loadPromoCodes(app().files), ElementsAre(Field(&PromoCodeRedeemed::objectId, "P1")));
}

TEST_F(ServicesTest, TheOptionSheetAddsWhatWasChosen)
{
    const Product pizza{.objectId = "pizza", .options = {"extras"}};
    const OptionGroup extras{.name = "Dodatki",
                             .items = {{{.objectId = "ham"}, "Szynka"}, {{.objectId = "egg"}, "Jajko"}}};
    // The pizza has to be in the basket first, because the choice is stored on its row.
    app().store_basket.addItem(pizza);
    showOptionSheet(ui(), app().strings, app().store_basket, app().lifetime, pizza, extras);
    phone.wait(400ms);
    phone.tap("Jajko");
    phone.tap("Wybierz");
    EXPECT_THAT(app().store_basket.getItem("pizza")->selected_options, ElementsAre("egg"));
}

TEST_F(ServicesTest, AnOnboardingPopupComesOnceForEachInstall)
{
    app().services.onboarding.show("zero_waste");
    phone.expect("TALVIK");
    quit();
    app().services.onboarding.show("zero_waste");
    app().services.onboarding.show("unknown");
    // One wait covers both calls: the popup already seen in the earlier run and the unknown name
    // must each show nothing.
    phone.wait(400ms);
    EXPECT_THAT(phone.texts(), IsEmpty());
}

TEST_F(ServicesTest, TheRatingPromptComesOnceARunUntilItIsAnswered)
{
    EXPECT_TRUE(app().app_rating.newPrompt());
    phone.expect("Co sądzisz o Fuvo food?");
    // Going back closes the prompt without an answer. It stays away for the rest of this run but
    // returns in the next.
    phone.pressBack();
    phone.expectNo("SUPER");
    EXPECT_FALSE(app().app_rating.newPrompt());
    quit();

    EXPECT_TRUE(app().app_rating.newPrompt());
    phone.wait(600ms);
    phone.tap("słaba");
    EXPECT_THAT(device.system().openedUrls, ElementsAre(settings.feedback_form_url));
    quit();

    EXPECT_FALSE(app().app_rating.newPrompt());
    // An answer ends the prompts for later runs as well, and passing true shows one regardless.
    EXPECT_TRUE(app().app_rating.newPrompt(true));
    phone.wait(600ms);
    phone.tap("SUPER");
    EXPECT_THAT(device.system().ratingPopups, SizeIs(1));
    EXPECT_FALSE(phone.shows("SUPER"));
}

} // namespace
} // namespace fuvo
