#include <algorithm>
#include <functional>

#include "app/data/glyphs.h"
#include "app/data/records/encoders.h"
#include "app/data/screen_params/feeds.h"
#include "app/data/screen_params/store.h"
#include "app/tests/support/records.h"
#include "app/tests/support/test_app.h"

namespace fuvo {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a store answer whose id is the name plus "-id", so "Bella" becomes "Bella-id", the id
// that products and expected scene parameters refer to. `changes` is laid over these defaults.
json store(const std::string& name, const std::string& cuisine, const json& changes = json::object())
{
    // Only Wednesday has hours, and the fixture's date, 12 June 2024, is a Wednesday. A test that
    // moves the clock to another day needs hours for that day too.
    const json allDay{{"is_open", true}, {"open", {{"hour", 0}}}, {"close", {{"hour", 24}}}};
    return patched({{"objectId", name + "-id"},
                    {"name", name},
                    {"isOpen", true},
                    {"openingHours", {{"is_active", true}, {"wednesday", allDay}}},
                    {"category", {cuisine}},
                    {"location", FakeBackend::geoPoint(50.07, 19.94)},
                    {"deliveryType", {{"delivery", true}}},
                    {"deliveryInformation", {{"price", 6.5}, {"minimum_order", 25}}}},
                   changes);
}

// `storeName` is the plain name given to store(), not its id; the suffix added here makes the two
// records match. The start date of 0 lies far in the past, so the offer has begun unless `changes`
// says otherwise.
json product(const std::string& name, const std::string& storeName, const json& changes)
{
    return patched({{"objectId", name + "-id"},
                    {"name", name},
                    {"storeObjectId", storeName + "-id"},
                    {"categoryObjectId", "mains"},
                    {"startDate", 0}},
                   changes);
}

// Has no target of its own, so a test that taps the banner adds one through `changes`. Its
// location is the very point that moveIn() sets as the customer's address.
json banner(const json& changes)
{
    return patched({{"name", "Tylko dziś"},
                    {"imageSmallUrlAdmin", FakeBackend::file("banner.png")},
                    {"location", FakeBackend::geoPoint(50.06, 19.94)},
                    {"distance", 10}},
                   changes);
}

class Feeds : public TestApp {
protected:
    // Leaves the feeds ready to open, so a test states only what differs.
    Feeds()
    {
        // Half past the hour keeps a first load clear of the hour's first five minutes, in which
        // kept stores are not trusted. The weekday has to match the opening hours in store().
        device.clock().setLocal({.year = 2024, .month = 6, .day = 12, .hour = 12, .minute = 30});
        moveIn();
        for (const char* scene : {"store", "grid", "stores", "start_section", "splash"})
            standIn(scene);

        stores.answer({store("Bella", "pizza"), store("Żuraw", "sushi")});
        for (const Endpoint& endpoint : {banners, lists, products})
            endpoint.answer(json::array());
    }

    // Is also called in the middle of tests, to put the address and section back after a case has
    // changed them or the app has been quit.
    void moveIn()
    {
        app().temp_data.set(temp::primaryDeliveryLocation, GeoPoint{50.06, 19.94});
        app().temp_data.set(
            temp::primaryDeliveryAddress,
            DeliveryAddress{.street = "Długa", .building_number = "5", .latitude = 50.06, .longitude = 19.94});
        app().temp_data.set(temp::availabilityTag, "restaurant");
    }

    // Offers one list of target "product" and one of target "wall". Neither product carries the
    // tag "hits", so the first list stays without a heading, while the wall shows both products
    // although neither has the tag "promo_all".
    void offerWalls()
    {
        lists.answer({{{"objectId", "1"}, {"targetType", "product"}, {"tag", "hits"}, {"name", "Hity"}},
                      {{"objectId", "2"}, {"targetType", "wall"}, {"tag", "promo_all"}, {"name", "Promocje"}}});
        products.answer({product("Margherita", "Bella", {{"promotionTag", "daily_promo"}, {"price", 28}}),
                         product("Dowóz gratis", "Żuraw", {{"tag", "free_delivery"}})});
    }

    // The extra second lets the load finish before the test looks. A held answer is still pending
    // afterwards, which the tests of the loader rely on.
    void openFeed(const std::string& scene)
    {
        open(scene);
        phone.wait(1s);
    }

    // Starts another load in the scene that is already open, without building it again. Whether
    // that load sends requests depends on the age of the kept answers.
    void resume()
    {
        phone.suspend();
        phone.resume();
        phone.wait(1s);
    }

    /// Makes the next load ask again.
    void letAnswersExpire() { phone.wait(1801s); }

    // Counts texts equal to `text` as a whole, not those that merely contain it.
    [[nodiscard]] auto timesShown(const std::string& text) { return std::ranges::count(phone.texts(), text); }
    // A smaller value is higher on the screen. The text must be found, and two heights can be
    // compared only if nothing scrolled between reading them.
    [[nodiscard]] double heightOf(const std::string& text) { return phone.find(text).value().top; }
    [[nodiscard]] bool isAtRest() { return !showsLoader() && app().isInputFree(); }
    [[nodiscard]] bool showsFailure() { return phone.shows(failureToast()); }

    /// While `load` reads the stores, the feed shows the kept "BELLA" under its loader, and an answer of a store of
    /// `cuisine` replaces it.
    void expectBellaUntilAnAnswer(const std::function<void()>& load, const std::string& cuisine)
    {
        stores.hold();
        load();
        EXPECT_TRUE(showsLoader());
        EXPECT_TRUE(phone.shows("BELLA"));
        stores.release(json::array({store("Smok", cuisine)}));
        phone.expect("SMOK");
        EXPECT_FALSE(phone.shows("BELLA"));
        EXPECT_TRUE(isAtRest());
    }

    /// A resume whose banners fail: the feed says so and offers no chips.
    void resumeWithoutBanners()
    {
        resume();
        EXPECT_TRUE(isAtRest());
        EXPECT_TRUE(showsFailure());
        EXPECT_FALSE(phone.shows("wszystkie"));
    }

    // These are handles: the copies made by loops over lists such as {banners, lists, products}
    // still steer the same endpoints. They are initialized before the constructor body, which
    // already uses them.
    Endpoint stores = backend.query("Store");
    Endpoint banners = backend.query("Promote");
    Endpoint lists = backend.query("List");
    Endpoint products = backend.query("Product");
};

class BothFeeds : public Feeds, public testing::WithParamInterface<const char*> {
protected:
    // Hides the overload of the base that takes a scene name, hence the qualified call. Tests of
    // this fixture can open only the feed they are run for.
    void openFeed() { Feeds::openFeed(GetParam()); }
};

// The lambda names each run after its scene, so a value added here may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, BothFeeds, testing::Values("home", "category"), [](const auto& test) { return test.param; });

TEST_P(BothFeeds, ShowsTheStoresInTheirGroupsWithTheirTerms)
{
    // The answer lists the stores in the reverse of the expected order, so the groups cannot come
    // out right by merely keeping it.
    stores.answer({store("Nocny", "asian", {{"isOpen", false}}),
                   store("Bistro", "polish", {{"deliveryType", {{"delivery", false}}}}), store("Bella", "pizza")});
    openFeed();

    EXPECT_TRUE(isAtRest());
    // The distance follows from the fixture: the store is 0.01 degrees of latitude north of the
    // customer, and at about 111 km a degree that makes 1.1 km.
    for (const char* text : {"Długa 5", "6.5zł", "min. 25 zł", "1.1km"})
        EXPECT_TRUE(phone.shows(text)) << text;
    EXPECT_LT(heightOf("OTWARTE"), heightOf("BELLA"));
    EXPECT_LT(heightOf("BELLA"), heightOf("OTWARTE | TYLKO ODBIÓR"));
    // The closed group may lie below the screen, so the heights compared next are both read after
    // this scroll.
    phone.scrollTo("NOCNY");
    EXPECT_LT(heightOf("BISTRO"), heightOf("ZAMKNIĘTE"));

    phone.tap("NOCNY");
    expectScene("store");
    EXPECT_EQ(standInParams<StoreParams>()->store_object_id, "Nocny-id");
}

TEST_P(BothFeeds, AsksForTheProductsOfDeliveringAndFavouriteStoresAndLeadsToThem)
{
    // This store is in no stores answer; the feed knows it only as a favourite and must still ask
    // for its products.
    app().temp_data.set(temp::favoriteStore, {{.objectId = "Daleki-id"}});
    stores.answer({store("Bella", "pizza"), store("Nocny", "asian", {{"isOpen", false}})});
    offerWalls();
    openFeed();

    // Nocny is missing because it is closed. The comparison covers the order as well: delivering
    // stores first, then favourites.
    EXPECT_EQ(products.lastWhere()["storeObjectId"]["$in"], json({"Bella-id", "Daleki-id"}));
    EXPECT_EQ(products.lastWhere()["promotionTag"]["$in"], json({"promo_all", "hits"}));
    // No product has the tag "hits", and a list without products gets no heading.
    EXPECT_FALSE(phone.shows("HITY"));
    const platform::Bounds favorites = phone.find("POLUBIONE").value();
    // No answer gives the favourite a name to look for, so its tile is hit by position, a little
    // right of the heading's left edge and 80 scaled units below it.
    phone.tapAt({favorites.left + 20, favorites.bottom + ui().screen.toPx(80)});
    expectScene("store");
    EXPECT_EQ(standInParams<StoreParams>()->store_object_id, "Daleki-id");

    openFeed();
    phone.tap("Margherita");
    expectScene("store");
    const StoreParams tile = standInParams<StoreParams>().value();
    EXPECT_THAT((std::array{tile.store_object_id, tile.categoryObjectId, tile.product_object_id}),
                ElementsAre("Bella-id", "mains", "Margherita-id"));
}

// The labels come from the products, which are asked for only once the stores are known, so this
// checks that the cards wait for them: "daily_promo" labels Bella, while "free_delivery" labels
// Żuraw and turns its 6.5 into 0. No second load helps.
TEST_P(BothFeeds, WritesPromotionsOnTheCardsOfTheSameLoad)
{
    offerWalls();
    openFeed();
    phone.scrollTo("zniżka dnia");
    phone.scrollTo("darmowa dostawa");
    phone.scrollTo("0zł");
}

TEST_F(Feeds, AStoreKeepsItsFreeDeliveryUnderTheLabelOfItsLastPromotion)
{
    lists.answer(
        json::array({{{"objectId", "2"}, {"targetType", "wall"}, {"tag", "promo_all"}, {"name", "Promocje"}}}));
    stores.answer(json::array({store("Bella", "pizza")}));
    products.answer({product("Dowóz gratis", "Bella", {{"tag", "free_delivery"}}),
                     product("Margherita", "Bella", {{"promotionTag", "daily_promo"}})});
    openFeed("home");
    // The order of the products can differ from load to load. The checks hold for either order,
    // and four loads give both a chance to occur.
    for (int load = 0; load < 4; ++load) {
        SCOPED_TRACE(load);
        // The wall shows the products in the order in which they were dealt.
        const bool isDiscountLast = phone.find("Margherita").value().left > phone.find("Dowóz gratis").value().left;
        phone.scrollTo("BELLA");
        // Only the label depends on which product came last. The price of 0 has to survive a
        // discount dealt after the free delivery.
        EXPECT_TRUE(phone.shows(isDiscountLast ? "zniżka dnia" : "darmowa dostawa"));
        EXPECT_FALSE(phone.shows(isDiscountLast ? "darmowa dostawa" : "zniżka dnia"));
        EXPECT_TRUE(phone.shows("0zł"));
        letAnswersExpire();
        resume();
        // Scrolls back up, as the next round starts by reading the positions of the wall's tiles.
        phone.scrollTo("PROMOCJE");
    }
}

TEST_F(Feeds, PromisesFreeDeliveryOnlyWhileItsOfferIsServed)
{
    // The hours are the store's: at its noon the phone reads 19:00.
    device.clock().setZone("Asia/Tokyo");
    const auto hours = [](int start, int stop) {
        return json{
            {"wednesday",
             {{"is_active", true}, {"start", {{"hour", start}, {"min", 0}}}, {"stop", {{"hour", stop}, {"min", 0}}}}}};
    };
    // A day ahead stays in the future throughout, as the five cases together move the clock by
    // only about two and a half hours.
    const long long tomorrow = unixSeconds(device.clock().now()) + 24 * 3600;
    struct Case {
        const char* name;
        json changes;
        bool isFree;
    };
    // The order matters, since each case moves the clock on by half an hour. The second runs at
    // about 13:30 store time, inside 11 to 14; two places later it would be 14:30 and outside. The
    // third runs at about 14:00, when the phone reads 21:00, so judging 18 to 22 by the phone's
    // time would wrongly promise free delivery.
    const Case cases[]{
        {"served now", json::object(), true},
        {"within its hours", {{"availabilityTimes", hours(11, 14)}}, true},
        {"outside its hours", {{"availabilityTimes", hours(18, 22)}}, false},
        {"still to start", {{"startDate", tomorrow}}, false},
        {"without a start", {{"startDate", nullptr}}, false},
    };
    lists.answer(
        json::array({{{"objectId", "2"}, {"targetType", "wall"}, {"tag", "promo_all"}, {"name", "Promocje"}}}));
    stores.answer(json::array({store("Bella", "pizza")}));
    openFeed("home");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        json offer = each.changes;
        offer["tag"] = "free_delivery";
        products.answer({product("Dowóz gratis", "Bella", offer)});
        letAnswersExpire();
        resume();
        // The tile is on the wall in each case; only the promise on the store's card depends on
        // the offer being served.
        EXPECT_TRUE(phone.shows("Dowóz gratis"));
        phone.scrollTo("BELLA");
        EXPECT_EQ(phone.shows("darmowa dostawa"), each.isFree);
        EXPECT_EQ(phone.shows("0zł"), each.isFree);
        EXPECT_EQ(phone.shows("6.5zł"), !each.isFree);
    }
}

TEST_P(BothFeeds, NarrowsWallsAndStoresToACuisineAndKeepsItForTheNextVisit)
{
    offerWalls();
    openFeed();
    phone.tap("pizza");
    phone.expectNo("Dowóz gratis");
    phone.tap("PROMOCJE");
    expectScene("grid");
    const GridParams grid = standInParams<GridParams>().value();
    EXPECT_EQ(grid.name, "Promocje");
    EXPECT_THAT(grid.tags.value(), ElementsAre("promo_all"));
    // The grid receives both the full set of stores and the narrowed one, so the cuisine is passed
    // on without losing the stores outside it.
    EXPECT_THAT(grid.store_object_ids.value(), ElementsAre("Bella-id", "Żuraw-id"));
    EXPECT_THAT(grid.filtered_store_object_ids.value(), ElementsAre("Bella-id"));

    openFeed();
    EXPECT_TRUE(phone.shows("Margherita"));
    EXPECT_FALSE(phone.shows("Dowóz gratis"));
    // Neither the chip nor the second visit sent a query: the narrowing works on the stores
    // already kept.
    EXPECT_EQ(stores.count(), 1u);
}

// A chosen cuisine takes effect only in a load that shows the chips. Without them the feed, its
// walls and the grid go back to the full set, but the choice is remembered.
TEST_P(BothFeeds, WithoutItsChipsNoCuisineNarrowsTheFeed)
{
    offerWalls();
    openFeed();
    phone.tap("pizza");
    phone.expectNo("ŻURAW");

    letAnswersExpire();
    banners.failTransport();
    resumeWithoutBanners();
    EXPECT_TRUE(phone.shows("ŻURAW"));
    EXPECT_TRUE(phone.shows("Dowóz gratis"));
    // Żuraw's card in the store groups, labelled by the free delivery of its product.
    EXPECT_TRUE(phone.showsExactly("darmowa dostawa"));
    phone.tap("PROMOCJE");
    expectScene("grid");
    // The list is present but empty, which stands for no narrowing rather than for no matching
    // store.
    EXPECT_THAT(standInParams<GridParams>().value().filtered_store_object_ids.value(), IsEmpty());

    // The choice itself is kept for a load that shows it.
    banners.answer(json::array());
    openFeed();
    EXPECT_TRUE(phone.shows("BELLA"));
    EXPECT_FALSE(phone.shows("ŻURAW"));
}

TEST_P(BothFeeds, OffersEveryCuisineInASheet)
{
    stores.answer(json::array({store("Żuraw", "sushi")}));
    openFeed();
    phone.tap("więcej");
    phone.expect("Kategorie");
    phone.wait(1s);
    phone.tap("sushi");
    phone.expectNo("Kategorie");

    // Bella joins only now, because with Żuraw alone a narrowed feed would look the same as a full
    // one.
    stores.answer({store("Bella", "pizza"), store("Żuraw", "sushi")});
    letAnswersExpire();
    resume();
    EXPECT_TRUE(phone.shows("ŻURAW"));
    EXPECT_FALSE(phone.shows("BELLA"));
}

// Opened at 13:04, the feed asks for the stores again on a resume seconds later. A minute on it is
// past 13:05 and the kept answer serves, so the count stays at 2. The rule covers the stores only:
// the banners are asked for once until they expire, and the lists outlive even that.
TEST_P(BothFeeds, TrustsNoKeptStoresInTheFirstFiveMinutesOfAnHour)
{
    device.clock().setLocal({.year = 2024, .month = 6, .day = 12, .hour = 13, .minute = 4});
    openFeed();
    resume();
    EXPECT_EQ(stores.count(), 2u);
    phone.wait(60s);
    resume();
    EXPECT_EQ(stores.count(), 2u);
    EXPECT_EQ(banners.count(), 1u);

    letAnswersExpire();
    resume();
    EXPECT_EQ(banners.count(), 2u);
    EXPECT_EQ(lists.count(), 1u);
}

TEST_P(BothFeeds, DropsWhatAnEarlierLoadWasWaitingFor)
{
    products.hold();
    openFeed();
    EXPECT_TRUE(showsLoader());
    EXPECT_FALSE(app().isInputFree());

    resume();
    // Answers the request of the second load. Had the first one not been cancelled, the next
    // release would find it still waiting instead of throwing.
    products.release(json::array());
    EXPECT_THROW(products.release(json::array()), std::exception) << "The first request was called off.";
    phone.wait(1s);
    EXPECT_TRUE(isAtRest());
    // Rows added by both loads would show these texts twice.
    EXPECT_EQ(timesShown("OTWARTE"), 1);
    EXPECT_EQ(timesShown("wszystkie"), 1);
}

TEST_P(BothFeeds, GoesOnAsFarAsItCanAfterAFailure)
{
    stores.failTransport();
    openFeed();
    EXPECT_TRUE(isAtRest());
    EXPECT_TRUE(showsFailure());
    // Without stores the load ends early, so the banners are not even asked for.
    EXPECT_EQ(banners.count(), 0u);

    phone.wait(10s);
    stores.answer(json::array({store("Bella", "pizza")}));
    for (const Endpoint& endpoint : {banners, lists, products})
        endpoint.failTransport();
    resumeWithoutBanners();
    EXPECT_TRUE(phone.shows("BELLA"));

    resume();
    // No expiry lies between the two resumes: a failed request leaves nothing to keep, so the
    // lists are asked for again at once.
    EXPECT_EQ(lists.count(), 2u);
}

TEST_P(BothFeeds, SaysSoWhenItsListsFailAndAsksForThemAgain)
{
    offerWalls();
    // Has to follow offerWalls(), which sets an answer for the same endpoint and would otherwise
    // undo the failure.
    lists.failTransport();
    openFeed();
    EXPECT_TRUE(isAtRest());
    EXPECT_TRUE(showsFailure());
    EXPECT_TRUE(phone.shows("BELLA"));
    EXPECT_FALSE(phone.shows("PROMOCJE"));

    offerWalls();
    letAnswersExpire();
    resume();
    EXPECT_FALSE(showsFailure());
    EXPECT_TRUE(phone.shows("PROMOCJE"));
}

TEST_P(BothFeeds, TellsOfTheFailuresOfOneLoadOnce)
{
    struct Case {
        const char* name;
        std::vector<const Endpoint*> failing;
    };
    // The case whose lists succeed comes last, because a good lists answer can outlive
    // letAnswersExpire() and would then spare a later case the request that is meant to fail.
    const Case cases[]{
        {"banners, lists and walls", {&banners, &lists, &products}},
        {"lists and walls", {&lists, &products}},
        {"banners and walls", {&banners, &products}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (const Endpoint* endpoint : each.failing)
            endpoint->failTransport();
        openFeed();
        EXPECT_TRUE(isAtRest());
        EXPECT_EQ(timesShown(failureToast()), 1);
        EXPECT_TRUE(phone.shows("BELLA"));

        // The next load tells of its own.
        letAnswersExpire();
        resume();
        EXPECT_EQ(timesShown(failureToast()), 1);
        // Clears the failures of this case, as an endpoint keeps its last setting, and the next
        // case must fail only where it says so.
        for (const Endpoint& endpoint : {banners, lists, products})
            endpoint.answer(json::array());
        letAnswersExpire();
    }
}

TEST_P(BothFeeds, KeepsWhatItShowsUntilNewStoresHaveComeAndWhenTheyFail)
{
    offerWalls();
    openFeed();
    // Two ways to load while the scene stays open. Choosing a cuisine sends a query here only
    // because the stores have expired.
    const std::vector<std::pair<const char*, std::function<void()>>> reloads{
        {"resume", [this] { resume(); }},
        {"cuisine",
         [this] {
             phone.tap("sushi");
             phone.wait(1s);
         }},
    };
    for (const auto& [reload, start] : reloads) {
        SCOPED_TRACE(reload);
        letAnswersExpire();
        stores.failTransport();
        start();
        EXPECT_TRUE(isAtRest());
        EXPECT_TRUE(showsFailure());
        // BELLA has to stay even after the tap on "sushi": that load failed, so the old rows
        // remain as they were, not narrowed.
        for (const char* text : {"wszystkie", "PROMOCJE", "Margherita", "BELLA", "ŻURAW"})
            EXPECT_TRUE(phone.shows(text)) << text;
    }
    // The cuisine that could not be shown is not the chosen one.
    phone.tap("PROMOCJE");
    expectScene("grid");
    EXPECT_THAT(standInParams<GridParams>().value().filtered_store_object_ids.value(), IsEmpty());

    stores.answer({store("Bella", "pizza"), store("Żuraw", "sushi")});
    openFeed();
    EXPECT_TRUE(phone.shows("BELLA"));
    letAnswersExpire();
    expectBellaUntilAnAnswer([this] { resume(); }, "burger");
}

// Here the scene is left and opened anew, so the rows must outlive it, together with the cuisine
// they were narrowed to.
TEST_P(BothFeeds, BuiltAgainShowsItsLastRowsUntilAnAnswerReplacesThem)
{
    offerWalls();
    openFeed();
    phone.tap("pizza");
    phone.tap("BELLA");
    expectScene("store");

    letAnswersExpire();
    stores.failTransport();
    openFeed();
    EXPECT_TRUE(isAtRest());
    EXPECT_TRUE(showsFailure());
    for (const char* text : {"wszystkie", "PROMOCJE", "Margherita", "BELLA"})
        EXPECT_TRUE(phone.shows(text)) << text;
    EXPECT_FALSE(phone.shows("ŻURAW"));
    phone.tap("PROMOCJE");
    expectScene("grid");
    EXPECT_THAT(standInParams<GridParams>().value().filtered_store_object_ids.value(), ElementsAre("Bella-id"));

    // Needs no expiry, as the last request for the stores failed. The new store must be a "pizza"
    // one to pass the cuisine still chosen.
    expectBellaUntilAnAnswer([this] { openFeed(); }, "pizza");
}

TEST_P(BothFeeds, AResumeBetweenALoadsStoresAndItsWallsKeepsTheLastWholeRows)
{
    offerWalls();
    openFeed();
    letAnswersExpire();
    stores.answer(json::array({store("Smok", "burger")}));
    // Stops the load halfway: its stores have arrived, but its walls have not.
    products.hold();
    resume();
    EXPECT_TRUE(phone.shows("wszystkie"));
    EXPECT_FALSE(phone.shows("SMOK")) << "The store groups come after the walls.";

    stores.failTransport();
    // Brings the clock to about 13:02 (12:30 plus 1801, 121 and a few seconds), within the five
    // minutes in which kept stores are not trusted. The resume therefore meets the failing
    // endpoint instead of reusing Smok.
    phone.wait(121s);
    resume();
    EXPECT_TRUE(isAtRest());
    EXPECT_TRUE(showsFailure());
    // These rows come from the first load, the last one to finish. Nothing of the interrupted load
    // may be mixed in.
    for (const char* text : {"PROMOCJE", "Margherita", "BELLA"})
        EXPECT_TRUE(phone.shows(text)) << text;
    phone.scrollTo("ŻURAW");
}

TEST_F(Feeds, ShowsNoRowsOfAnotherFeedCustomerAddressSectionOrRadius)
{
    struct Case {
        const char* name;
        const char* feed;  ///< The one whose rows are kept.
        const char* other; ///< The one opened once the change is made.
        std::function<void()> change;
    };
    // Each case changes one thing that kept rows depend on. If a feed comes to depend on something
    // else, it needs a case here.
    const Case cases[]{
        {"the other feed", "home", "category", [] {}},
        {"another customer", "home", "home", [this] { app().temp_data.set(temp::userObjectId, "someone-else"); }},
        {"another address", "home", "home",
         [this] {
             app().temp_data.set(temp::primaryDeliveryLocation, GeoPoint{52.23, 21.01});
         }},
        {"another section", "category", "category", [this] { app().temp_data.set(temp::availabilityTag, "catering"); }},
        {"another radius", "category", "category", [this] { app().temp_data.set(temp::storesDistance, 5.0); }},
        // An erased account keeps its id.
        {"an erasure", "home", "home", [this] { app().forgetErasedData(); }},
    };
    offerWalls();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // From here to the stores' answer, the changes and the failure left by the case before are
        // undone.
        moveIn();
        app().temp_data.set(temp::userObjectId, "customer");
        app().temp_data.unset(temp::storesDistance);
        stores.answer({store("Bella", "pizza"), store("Żuraw", "sushi")});
        letAnswersExpire();
        openFeed(each.feed);
        EXPECT_TRUE(phone.shows("BELLA"));
        // Leaves the feed before the change, so that the next opening builds it anew and has to
        // decide whether the kept rows still apply.
        open("store");

        letAnswersExpire();
        stores.failTransport();
        each.change();
        openFeed(each.other);
        EXPECT_TRUE(isAtRest());
        EXPECT_TRUE(showsFailure());
        EXPECT_FALSE(phone.shows("BELLA"));
        EXPECT_FALSE(phone.shows("Margherita"));
    }
}

TEST_F(Feeds, ShowsTheFavouritesAsTheyAreInTheRowsThatItKept)
{
    app().temp_data.set(temp::favoriteStore, {{.objectId = "Daleki-id"}});
    openFeed("home");
    EXPECT_TRUE(phone.shows("POLUBIONE"));
    open("store");

    app().temp_data.clear(temp::favoriteStore);
    letAnswersExpire();
    // With the answer held back, what is on show can only be the kept rows. They must follow the
    // favourites of now, not those of the time they were kept.
    stores.hold();
    openFeed("home");
    EXPECT_TRUE(phone.shows("BELLA"));
    EXPECT_FALSE(phone.shows("POLUBIONE"));
}

// The stores still load as usual; a refusal of the products alone must be enough to leave the
// feed, and neither a loader nor blocked input may remain.
TEST_P(BothFeeds, LetsAnExpiredSessionLeadToTheSplashScreen)
{
    openFeed();
    letAnswersExpire();
    products.refuse(209);
    resume();
    expectScene("splash");
    EXPECT_TRUE(isAtRest());
}

TEST_P(BothFeeds, ReturnsToWhereItWasLeftUnlessItHasBecomeShorter)
{
    // Starts as a null value, which push_back turns into an array.
    json many;
    // Counting from 10 gives each name two digits, so no name is the beginning of another.
    for (int number = 10; number < 30; ++number)
        many.push_back(store("Lokal " + std::to_string(number), "pizza"));
    stores.answer(many);
    openFeed();
    phone.scrollAndTap("LOKAL 25");
    expectScene("store");
    openFeed();
    EXPECT_TRUE(phone.shows("LOKAL 25"));

    // With the stores gone the old scroll position lies beyond the end of the content, and the
    // feed must come back to where its rows can be seen.
    stores.answer(json::array());
    letAnswersExpire();
    resume();
    EXPECT_TRUE(phone.shows("W TWOJEJ OKOLICY."));
    EXPECT_TRUE(phone.shows("wszystkie"));
}

TEST_P(BothFeeds, OpensTheBrowserForWebBannersAndStoresWithAPageOfTheirOwn)
{
    banners.answer(json::array({banner({{"target", "https://example.com/kino"}})}));
    stores.answer(
        json::array({store("Bella", "pizza", {{"misc", {{"override_store_page", "https://bella.example"}}}})}));
    openFeed();
    phone.tap("Tylko dziś");
    // Works only because the web banner left the feed in place. The order of the opened addresses
    // below follows the two taps.
    phone.tap("BELLA");
    EXPECT_THAT(device.system().openedUrls, ElementsAre("https://example.com/kino", "https://bella.example"));
    EXPECT_EQ(currentScene(), GetParam());
}

TEST_P(BothFeeds, OpensTheBrowserForAProductWithAPageOfItsOwn)
{
    lists.answer(json::array({{{"objectId", "1"}, {"targetType", "product"}, {"tag", "hits"}, {"name", "Hity"}}}));
    const json misc{{"override_store_page", "https://bella.example/margherita"}};
    products.answer(json::array({product("Margherita", "Bella", {{"promotionTag", "hits"}, {"misc", misc}})}));
    openFeed();
    phone.tap("Margherita");
    EXPECT_THAT(device.system().openedUrls, ElementsAre("https://bella.example/margherita"));
    EXPECT_EQ(currentScene(), GetParam());
}

TEST_P(BothFeeds, TellsDeliveryTermsOfZeroFromNone)
{
    const auto terms = [](const json& amount) {
        return json{{"deliveryInformation", {{"price", amount}, {"minimum_order", amount}}}};
    };
    stores.answer(json::array({store("Bella", "pizza", terms(nullptr))}));
    openFeed();
    EXPECT_TRUE(phone.shows("BELLA"));
    // Looks at the ending of the texts on show, so it covers both the price and the minimum order.
    EXPECT_THAT(phone.texts(), testing::Not(testing::Contains(testing::EndsWith("zł"))));

    stores.answer(json::array({store("Bella", "pizza", terms(0))}));
    letAnswersExpire();
    resume();
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"0zł", "min. 0 zł"}));
}

// The targets are, in order: a kind that is not followed even with a real scene name, a scene
// without a name, an unknown scene, and two names that a banner may not open. A tap must neither
// change the scene nor block the input.
TEST_P(BothFeeds, IgnoresABannerThatLeadsNowhere)
{
    for (const json& target :
         {json{{"target", "image"}, {"goTo", "stores"}}, json{{"target", "scene"}},
          json{{"target", "scene"}, {"goTo", "casino"}}, json{{"target", "scene"}, {"goTo", "custom_message"}},
          json{{"target", "scene"}, {"goTo", "messages_from_users"}}}) {
        banners.answer(json::array({banner(target)}));
        letAnswersExpire();
        openFeed();
        phone.tap("Tylko dziś");
        EXPECT_EQ(currentScene(), GetParam()) << target;
        EXPECT_TRUE(isAtRest());
    }
    EXPECT_THAT(device.system().openedUrls, IsEmpty());
}

TEST_P(BothFeeds, ABannerToAnySceneLeavesTheCustomerAWayOut)
{
    // Set before the answers for the stores and the banners, which must still arrive, or there
    // would be no banner to tap.
    for (const char* method : {"GET", "POST", "PUT"})
        device.http().failTransport(method, "");
    stores.answer(json::array({store("Bella", "pizza")}));

    std::vector<std::string> scenes = app().sceneNames();
    std::erase(scenes, "idle"); // The tests' own.
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        // Each scene starts from a fresh app, since the one before may have changed its data. The
        // quit flag is reset too, as the last check reads it.
        quit();
        moveIn();
        device.system().hasQuit = false;
        banners.answer(json::array({banner({{"target", "scene"}, {"goTo", scene}})}));
        openFeed();
        phone.tap("Tylko dziś");
        phone.wait(3s);
        if (const auto alert = phone.alertTexts(); !alert.empty())
            phone.answerAlert(alert.back());
        // The back key is meant to be tried only once the scene has finished opening and accepts
        // input.
        phone.waitUntil("input to be free", [this] { return app().isInputFree(); });

        // Read after the alert is answered, because the answer may itself lead to another scene.
        const std::string reached = currentScene();
        if (reached == "thank_you")
            continue; // It is left by its button alone.
        phone.pressBack();
        phone.wait(1s);
        // Quitting counts as a way out, which "home" needs: its back key closes the app.
        EXPECT_TRUE(currentScene() != reached || device.system().hasQuit) << "Still on " << reached;
    }
}

TEST_P(BothFeeds, HandsABannersAddressToTheWebPage)
{
    banners.answer(json::array({banner({{"target", "scene"}, {"goTo", "iframe"}, {"url", "https://example.com/a"}})}));
    openFeed();
    phone.tap("Tylko dziś");
    expectScene("iframe");
    EXPECT_THAT(device.web().loadedUrls, ElementsAre("https://example.com/a"));
}

TEST_P(BothFeeds, LoadsWhenItsOwnBannerOpensItAgain)
{
    banners.answer(json::array({banner({{"target", "scene"}, {"goTo", GetParam()}})}));
    openFeed();
    letAnswersExpire();
    // Must come before the tap, so that the request of the reopened feed is the one held and then
    // answered with Nowy.
    stores.hold();
    phone.tap("Tylko dziś");
    phone.wait(2s);
    stores.release(json::array({store("Nowy", "pizza")}));
    phone.expect("NOWY");
    EXPECT_TRUE(isAtRest());
}

TEST_P(BothFeeds, LeadsToTheSearchAndToABannersStore)
{
    banners.answer(
        json::array({banner({{"target", "store"}, {"storeObjectId", "Bella-id"}, {"categoryObjectId", "pies"}})}));
    openFeed();
    phone.tap(glyphs::search);
    expectScene("stores");
    EXPECT_EQ(standInParams<StoresParams>()->store_type, "all");
    EXPECT_TRUE(standInParams<StoresParams>()->set_focus);
    // "home" searches under its own fixed tag, while "category" passes on the section set by
    // moveIn().
    EXPECT_EQ(standInParams<StoresParams>()->search.value().availability_tag,
              GetParam() == std::string{"home"} ? "home" : "restaurant");

    openFeed();
    phone.tap("Tylko dziś");
    expectScene("store");
    EXPECT_EQ(standInParams<StoreParams>()->store_object_id, "Bella-id");
    EXPECT_EQ(standInParams<StoreParams>()->categoryObjectId, "pies");
}

TEST_F(Feeds, ShowsItsOwnStoresAndCuisinesFromTheCacheAfterAnotherSearch)
{
    openFeed("home");
    stores.answer(json::array({store("Smok", "burger")}));
    openFeed("category");
    EXPECT_TRUE(phone.shows("SMOK"));

    openFeed("home");
    // One request for each feed: the answer to the other feed's query has not displaced the first,
    // so the third opening needs no request.
    EXPECT_EQ(stores.count(), 2u);
    EXPECT_TRUE(phone.shows("BELLA"));
    EXPECT_FALSE(phone.shows("SMOK"));
    EXPECT_FALSE(phone.shows("burgery"));
}

TEST_F(Feeds, HomeHandsABannerOnWithoutItsGoToAndQuitsOnTheBackKey)
{
    banners.answer(json::array({banner({{"target", "scene"}, {"goTo", "stores"}})}));
    openFeed("home");
    EXPECT_EQ(stores.lastWhere()["availabilityTag"], "home");
    // The key is spelled differently from the "availabilityTag" of the stores. Any other spelling
    // would make this check pass without testing anything.
    EXPECT_FALSE(banners.lastWhere().contains("availabiltyTag"));
    phone.tap("Tylko dziś");
    expectScene("stores");
    EXPECT_EQ(standInParams<Promote>().value().name, "Tylko dziś");
    // The rest of the banner is handed on, but the scene that receives it finds no further
    // destination in it.
    EXPECT_EQ(standInParams<Promote>().value().goTo, "");

    openFeed("home");
    phone.pressBack();
    EXPECT_TRUE(device.system().hasQuit);
}

TEST_F(Feeds, ASectionAsksWithinItsRadiusAndForgetsItsAnswersOnTheWayBack)
{
    app().temp_data.set(temp::storesDistance, 50);
    // The waiting time on the card is a range in minutes: 1800 s give its start, 30, and the
    // offset of 900 s added to them gives its end, 45.
    stores.answer(
        json::array({store("Bella", "pizza",
                           {{"deliveryWaitingTime", 1800},
                            {"misc", {{"waiting_time", {{"delivery_is_active", true}, {"delivery_offset", 900}}}}}})}));
    // Two banners, so that there is something to swipe between.
    banners.answer({banner(json::object()), banner(json::object())});
    openFeed("category");
    EXPECT_TRUE(phone.shows("RESTAURACJE"));
    EXPECT_TRUE(phone.shows("30-45 min"));
    EXPECT_EQ(stores.lastWhere()["availabilityTag"], "restaurant");
    EXPECT_EQ(stores.lastWhere()["location"]["$maxDistanceInKilometers"], 50);
    EXPECT_EQ(banners.lastWhere()["availabiltyTag"], "restaurant");

    // Drags at the height of the text, so the row it lies in decides who gets the swipe.
    const auto swipeRightOver = [this](const std::string& text) {
        phone.drag({100, heightOf(text)}, {900, heightOf(text)});
    };
    swipeRightOver("Tylko dziś");
    EXPECT_EQ(currentScene(), "category") << "That swipe belongs to the carousel.";
    swipeRightOver("BELLA");
    expectScene("start_section");
    EXPECT_THAT(app().history(), ElementsAre("category"));

    openFeed("category");
    // No time has been waited out and the clock is still near 12:30, so only going back can have
    // dropped the kept stores and banners.
    EXPECT_EQ(stores.count(), 2u);
    EXPECT_EQ(banners.count(), 2u);
    phone.pressBack();
    expectScene("start_section");
}

} // namespace
} // namespace fuvo
