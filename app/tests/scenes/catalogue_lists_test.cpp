/*
 * Tests the product grid and the store list, together with the plain rules behind the store list.
 * The fixtures fill the app's stores and script the backend, and tests mostly enter a scene
 * through home so that back has somewhere to go. Much of this is about kept data: request counts
 * tell a list shown from memory from one that was read again. Other tests change the wall, the
 * search, the address or the customer to see that nothing kept for another one is shown. The rules
 * are called directly, without an app.
 */
#include "app/data/screen_params/feeds.h"
#include "app/data/screen_params/store.h"
#include "app/scenes/stores/store_list_rules.h"
#include "app/tests/support/test_app.h"

namespace fuvo {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using Ids = std::vector<std::string>;

// The owner id is derived from the store id, sushi giving owner-sushi, so a test can tell which
// store was passed on.
StorePtr listedStore(const std::string& id, std::string name, std::string type = "restaurant")
{
    return std::make_shared<Store>(
        Store{.objectId = id, .name = std::move(name), .storeType = std::move(type), .userObjectId = "owner-" + id});
}

class GridTest : public TestApp {
protected:
    // Each product names its store by storeObjectId, and the grid takes the store's name and logo
    // from the list set here. That is why the stores are filled along with the products.
    GridTest()
    {
        standIn("store");
        const StorePtr pizzeria = listedStore("pizzeria", "Bella");
        pizzeria->logoUrlAdmin = {"bella-logo.png", "https://files.example/bella-logo.png"};
        app().stores.setList({pizzeria, listedStore("sushi", "Żuraw")});
        products.answer({{{"objectId", "p1"},
                          {"name", "Margherita"},
                          {"storeObjectId", "pizzeria"},
                          {"price", 19.5},
                          {"originalPrice", 24}},
                         {{"objectId", "p2"}, {"name", "Maki"}, {"storeObjectId", "sushi"}, {"price", 30}}});
    }

    // An empty filtered_store_object_ids narrows nothing, so products of both stores show. A test
    // that wants one cuisine fills it.
    static GridParams wall(const std::string& tag)
    {
        return {.store_object_ids = Ids{"pizzeria", "sushi"},
                .tag = tag,
                .name = "Lista " + tag,
                .filtered_store_object_ids = Ids{}};
    }

    Endpoint products = backend.query("Product");
};

TEST_F(GridTest, LeadsToAProductAndShowsTheSameWallOnTheWayBack)
{
    openFrom("home", "grid", wall("lunch"));
    for (const auto* text : {"Bella", "19.5zł", "24zł", "Żuraw"})
        phone.expect(text);
    EXPECT_EQ(device.http().sent("GET", "bella-logo.png").size(), 1);

    phone.tap("Margherita");
    expectScene("store");
    EXPECT_EQ(standInParams<StoreParams>()->store_object_id, "pizzeria");
    EXPECT_EQ(standInParams<StoreParams>()->product_object_id, "p1");

    app().goBack();
    expectScene("grid");
    phone.expect("Lista lunch");
    phone.expect("Maki");
    // The way back was served from the first read.
    EXPECT_EQ(products.count(), 1);
}

TEST_F(GridTest, KeepsItsProductsWhenItsReadFailsOnTheWayBack)
{
    openFrom("home", "grid", wall("lunch"));
    phone.tap("Margherita");
    expectScene("store");

    products.failTransport();
    // After 301 s the kept products are too old to be shown without asking again, as the second
    // request below proves. When that read fails, they stay on screen beside the failure message.
    phone.wait(301s);
    app().goBack();
    expectScene("grid");
    phone.expect(failureToast());
    phone.expect("Margherita");
    EXPECT_TRUE(phone.shows("Maki"));
    EXPECT_EQ(products.count(), 2);

    // Another wall has products of its own to show.
    openFrom("home", "grid", wall("dinner"));
    phone.expect(failureToast());
    EXPECT_FALSE(phone.shows("Margherita"));
}

TEST_F(GridTest, AProductListForgetsTheLastWallsTagsAndKeepsToTheCuisine)
{
    GridParams promotions = wall("promo_all");
    // With tags set, the query asks for these instead of the wall's own tag. The next wall sets
    // none, so it has to fall back to its tag, lunch.
    promotions.tags = Ids{"promotion", "free_delivery"};
    open("grid", promotions);
    EXPECT_EQ(products.lastWhere()["promotionTag"]["$in"], json(*promotions.tags));

    GridParams lunch = wall("lunch");
    // The backend still answers with both products, so hiding Margherita is the grid's own work,
    // judged by the store of each product.
    lunch.filtered_store_object_ids = Ids{"sushi"};
    openFrom("home", "grid", lunch);
    phone.expect("Maki");
    EXPECT_FALSE(phone.shows("Margherita"));
    EXPECT_EQ(products.lastWhere()["promotionTag"]["$in"], json::array({"lunch"}));
}

TEST_F(GridTest, KeepsItsScrollPositionAsFarAsTheWallReaches)
{
    open("grid", wall("short"));
    json many = json::array();
    for (int number = 1; number <= 30; ++number)
        many.push_back({{"objectId", std::to_string(number)}, {"name", "Danie " + std::to_string(number)}});
    // From here on the backend knows the long list alone, so the short wall at the end must come
    // from what its first read left behind.
    products.answer(many);
    openFrom("home", "grid", wall("long"));
    phone.scrollTo("Danie 25");
    phone.wait(3s);

    // Opened without parameters, the grid shows the last wall at the place where it was left.
    openFrom("home", "grid");
    phone.expect("Danie 25");
    // The short wall has two products, so a position as far down as the long wall's would leave
    // Margherita off the screen.
    openFrom("home", "grid", wall("short"));
    phone.expect("Margherita");
}

TEST_F(GridTest, DoesNotTakeTheProductsOfASectionWithTheSameTag)
{
    app().temp_data.set(temp::primaryDeliveryLocation, GeoPoint{50.06, 19.94});
    app().temp_data.set(temp::availabilityTag, "breakfast");
    for (const char* table : {"Store", "Promote", "List"})
        backend.query(table).answer(json::array());
    open("category");
    phone.wait(1s);
    // The category scene must have read its breakfast products before the answer changes.
    // Otherwise the wall with the same tag would have nothing to confuse with its own, and the
    // test would prove nothing.
    ASSERT_EQ(products.count(), 1);

    products.answer(json::array({{{"objectId", "p3"}, {"name", "Jajecznica"}}}));
    open("grid", wall("breakfast"));
    phone.expect("Jajecznica");
}

TEST_F(GridTest, AFailureLeavesTheWayBackOpen)
{
    products.failTransport();
    openFrom("home", "grid", wall("lunch"));
    phone.expect(failureToast());
    phone.pressBack();
    expectScene("home");
}

TEST(StoreListRules, MatchesNamesAsPlainTextInEitherCase)
{
    const StoreList stores{listedStore("a", "Sushi Żuraw"), listedStore("b", "100% (bio)", "shop"),
                           listedStore("c", "Łoś")};
    // An empty text finds each store of the type, while an empty type finds none. Case is ignored
    // for Polish letters too, so żURA finds Sushi Żuraw. The text is no pattern, so a dot finds
    // nothing. For restaurant, the letter o finds Łoś but not 100% (bio), which is a shop.
    const struct {
        const char* type;
        const char* text;
        Ids found;
    } cases[] = {{"all", "", {"a", "b", "c"}},
                 {"all", "żURA", {"a"}},
                 {"all", "ŁOŚ", {"c"}},
                 {"all", "% (", {"b"}},
                 {"all", ".", {}},
                 {"restaurant", "o", {"c"}},
                 {"", "", {}}};
    for (const auto& [type, text, expected] : cases) {
        Ids found;
        for (const StorePtr& store : storesMatching(stores, type, text))
            found.push_back(store->objectId);
        EXPECT_EQ(found, expected) << type << ' ' << text;
    }
}

TEST(StoreListRules, JudgesDeliveryByTheDistanceToTheStore)
{
    // An unknown distance leaves the store available with no text, even if it does not deliver.
    // With a known distance, a store that does not deliver is unavailable. The range is inclusive:
    // 3 is within 3, but 3.1 is too far. Without a range even 40 is accepted and the price is
    // shown.
    const struct {
        std::optional<double> distance;
        bool delivers;
        std::optional<double> range;
        const char* text;
        bool isAvailable;
    } cases[] = {{{}, false, 3, "", true},
                 {1, false, 3, "dostawa nie dostępna", false},
                 {3.1, true, 3, "jesteś za daleko", false},
                 {3, true, 3, "6.5zł", true},
                 {40, true, {}, "6.5zł", true}};
    for (const auto& row : cases) {
        const auto delivery = listedDelivery({.deliveryType = {.delivery = row.delivers},
                                              .deliveryInformation = {.price = 6.5, .distance = row.range},
                                              .distance = row.distance});
        EXPECT_EQ(delivery.text, row.text);
        EXPECT_EQ(delivery.isAvailable, row.isAvailable) << row.text;
    }
}

class StoreListTest : public TestApp {
protected:
    // The member sushi is initialised before this body runs, and the list holds the same object.
    // What a test later changes through sushi therefore changes the listed store.
    StoreListTest()
    {
        standIn("store");
        sushi->addressInformation = {.street = "Długa", .building_number = "5"};
        app().stores.setList({listedStore("pizzeria", "Bella"), sushi});
    }

    void openSearch()
    {
        openFrom("home", "stores", StoresParams{.store_type = "all", .set_focus = true});
        settle();
    }

    StorePtr sushi = listedStore("sushi", "Sushi Żuraw");
};

TEST_F(StoreListTest, TheSearchOutlastsAVisitToAStoreButNotLeaving)
{
    openSearch();
    phone.expect("BELLA");
    // Names are drawn in capitals, but the match ignores case, so żur keeps SUSHI ŻURAW and hides
    // BELLA.
    phone.insertText("żur");
    phone.expectNo("BELLA");
    phone.tap("SUSHI ŻURAW");
    expectScene("store");
    EXPECT_EQ(standInParams<StoreParams>()->store_object_id, "sushi");
    // A tap on a store hands its owner and address on through temp_data, the address joined from
    // street and building number.
    EXPECT_EQ(app().temp_data.get(temp::storeUserObjectId), "owner-sushi");
    EXPECT_EQ(app().temp_data.get(temp::storeAddress), "Długa 5");

    app().goBack();
    expectScene("stores");
    phone.expect("SUSHI ŻURAW");
    EXPECT_THAT(phone.texts(), Contains("żur"));
    EXPECT_FALSE(phone.shows("BELLA"));

    // Back from the list itself ends the search, so the next opening starts with the unfiltered
    // list.
    phone.pressBack();
    expectScene("home");
    openSearch();
    phone.expect("BELLA");
}

TEST_F(StoreListTest, TheSearchBarIsWhiteOnAndroidToo)
{
    openSearch();
    const platform::Bounds hint = phone.find("Szukaj").value();
    // Beside the field's white plate, where only the bar's own colour shows.
    const platform::Point besideThePlate{ui().screen.contentWidth - ui().screen.toPx(3), hint.center().y};
    EXPECT_EQ(phone.colorAt(besideThePlate), platform::white);
}

TEST_F(StoreListTest, SaysWhenThereIsNothingAndClosesWhenPulledDown)
{
    app().stores.clearList();
    openSearch();
    phone.expect("Niestety, ale tutaj jeszcze jest pusto");
    phone.insertText("x");
    phone.expect("Niestety, nie znaleźliśmy nic co pasuje");

    const double middle = ui().screen.contentWidth / 2;
    phone.drag({middle, ui().screen.toPx(200)}, {middle, ui().screen.toPx(600)});
    expectScene("home");
}

TEST_F(StoreListTest, StaysForAStoreWithItsOwnPageOrWithoutAnOwner)
{
    // A store with a page of its own opens it outside the app, and a store without an owner is
    // answered with a message. In both cases the list stays in place.
    app().stores.getStore("pizzeria")->misc.override_store_page = "https://bella.example";
    sushi->userObjectId.clear();
    openSearch();
    phone.tap("BELLA");
    EXPECT_THAT(device.system().openedUrls, ElementsAre("https://bella.example"));
    phone.tap("SUSHI ŻURAW");
    phone.expect("Jest problem z tym lokalem. Spróbuj później.");
    EXPECT_EQ(currentScene(), "stores");
}

class UnreadStoreListTest : public TestApp {
protected:
    // Sets no store list and makes the read fail, so a screen that asks the backend gives itself
    // away by its failure message.
    UnreadStoreListTest()
    {
        for (const char* scene : {"home", "store"})
            standIn(scene);
        app().temp_data.set(temp::primaryDeliveryLocation, GeoPoint{50.06, 19.94});
        stores.failTransport();
    }

    // Passes a StoresQuery along, which gives the screen what it needs to read the stores itself
    // when no result is kept for that search.
    void openSearch()
    {
        openFrom(
            "home", "stores",
            StoresParams{.store_type = "all", .set_focus = true, .search = StoresQuery{.availability_tag = "home"}});
        settle();
    }

    Endpoint stores = backend.query("Store");
};

TEST_F(UnreadStoreListTest, ReadsTheStoresThatNoSearchHasFoundAndSaysWhenItCannot)
{
    openSearch();
    phone.expect("Nie udało się wczytać lokali. Spróbuj ponownie.");
    EXPECT_FALSE(phone.shows("Niestety, ale tutaj jeszcze jest pusto"));
    EXPECT_FALSE(showsLoader());
    EXPECT_EQ(stores.lastWhere()["availabilityTag"], "home");
    // After a failed read, typing must not turn the message into one about no matches, because
    // there was no list to search.
    phone.insertText("bel");
    phone.expect("Nie udało się wczytać lokali. Spróbuj ponownie.");

    stores.answer(json::array({{{"objectId", "pizzeria"}, {"name", "Bella"}, {"userObjectId", "owner-pizzeria"}}}));
    phone.pressBack();
    openSearch();
    phone.tap("BELLA");
    expectScene("store");
    app().goBack();
    expectScene("stores");
    phone.expect("BELLA");
    // One failed read and one good one; coming back from the store page asked for nothing more.
    EXPECT_EQ(stores.count(), 2u);

    // An empty answer is an answer.
    stores.answer(json::array());
    // Records an empty result under this very search, so the screen takes the stores as read and
    // the count stays at 2.
    app().stores.setList({}, StoresSearch::of({.availability_tag = "home"}, app().temp_data));
    phone.pressBack();
    openSearch();
    phone.expect("Niestety, ale tutaj jeszcze jest pusto");
    EXPECT_EQ(stores.count(), 2u);
}

TEST_F(UnreadStoreListTest, ShowsOnlyTheStoresOfItsOwnSearchAddressAndCustomer)
{
    const StoresQuery home{.availability_tag = "home"};
    const auto open = [this](StoresQuery search) {
        openFrom("home", "stores", StoresParams{.store_type = "all", .search = std::move(search)});
        settle();
    };
    // Each entry changes one thing that a kept result depends on and opens the list again. The
    // lambdas refer to the local home and open, so they must not outlive this test.
    const std::pair<const char*, std::function<void()>> others[]{
        {"another section", [&] { open({.availability_tag = "catering"}); }},
        {"another address",
         [&] {
             app().temp_data.set(temp::primaryDeliveryLocation, GeoPoint{52.23, 21.01});
             open(home);
         }},
        {"another customer",
         [&] {
             app().temp_data.set(temp::userObjectId, "U2");
             open(home);
         }},
        {"a logout",
         [&] {
             // Customer and address are put back to their former values, so the logout itself is
             // what makes the kept list unusable.
             app().forgetCustomer();
             app().temp_data.set(temp::userObjectId, "U1");
             app().temp_data.set(temp::primaryDeliveryLocation, GeoPoint{50.06, 19.94});
             open(home);
         }},
    };
    for (const auto& [change, search] : others) {
        SCOPED_TRACE(change);
        // Earlier passes changed the address and the customer. Both are reset before the list is
        // stored, since StoresSearch::of() reads them from temp_data.
        app().temp_data.set(temp::primaryDeliveryLocation, GeoPoint{50.06, 19.94});
        app().temp_data.set(temp::userObjectId, "U1");
        app().stores.setList({listedStore("pizzeria", "Bella")}, StoresSearch::of(home, app().temp_data));
        open(home);
        phone.expect("BELLA");
        // Taken after the kept list was shown, so the check below counts just the read that the
        // changed search causes.
        const std::size_t asked = stores.count();

        search();
        phone.expect("Nie udało się wczytać lokali. Spróbuj ponownie.");
        EXPECT_FALSE(phone.shows("BELLA"));
        EXPECT_EQ(stores.count(), asked + 1);
    }
}

TEST_F(UnreadStoreListTest, TakesNoStoreThatAPageFetchedForWhatASearchFound)
{
    // A store page opened from an order adds its store to the list, while the feed still has none.
    app().stores.addItem(listedStore("sushi", "Sushi Żuraw"));
    openSearch();
    phone.expect("Nie udało się wczytać lokali. Spróbuj ponownie.");
    EXPECT_FALSE(phone.shows("SUSHI ŻURAW"));
    // addItem() names no search, so the stores still count as unread and the screen asks the
    // backend.
    EXPECT_EQ(stores.count(), 1u);
}

} // namespace
} // namespace fuvo
