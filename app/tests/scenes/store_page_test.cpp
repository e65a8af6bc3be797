/*
 * Runs the store scene in a test app and checks what it reads from the backend, what it draws and
 * what it leaves in the basket and the shared store list. Most tests put a record in the list,
 * open the page from home, change the backend's answers or the clock, and then resume the app,
 * which makes the page build itself again. The clock matters as much as the answers: records and
 * menus are cached for a while, so the minute a test sets decides whether a request goes out at
 * all. Since basket and store list belong to the app, several tests visit a second store to see
 * that nothing leaks.
 */
#include <algorithm>
#include <functional>

#include "app/data/glyphs.h"
#include "app/data/records/decoders.h"
#include "app/data/screen_params/feeds.h"
#include "app/data/screen_params/store.h"
#include "app/misc/outside_links.h"
#include "app/tests/support/drawn_parts.h"
#include "app/tests/support/records.h"
#include "app/tests/support/test_app.h"
#include "app/ui/checkout_rows.h"
#include "app/ui/store_product_row.h"
#include "platform/display/picture.h"

namespace fuvo {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto basketBar = "koszyk";

// The changes are merged last and reach into nested objects, so a test can replace a street and
// keep the city. With no changes the store is open daily from 8 to 22 and both delivers and allows
// pickup.
json storeRecord(const std::string& id, const std::string& name, const json& changes = json::object())
{
    json record = json::parse(R"({
        "isActive": true, "isOpen": true, "isVerified": true, "currency": "pln",
        "openingHours": {"is_active": true},
        "deliveryType": {"delivery": true, "collect": true},
        "deliveryInformation": {"price": 6, "minimum_order": 30, "distance": 10},
        "addressInformation": {"city": "Łódź", "street": "Długa", "building_number": "5", "phone_number": "48600100200"}
    })");
    for (const char* day : {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"})
        record["openingHours"][day] = {{"is_open", true}, {"open", {{"hour", 8}}}, {"close", {{"hour", 22}}}};
    record.update({{"objectId", id}, {"name", name}, {"userObjectId", "owner of " + id}});
    record["location"] = FakeBackend::geoPoint(51.75, 19.45);
    return patched(record, changes);
}

// The id equals the name, so tests can use the visible name to look up basket rows, repeat an
// order or open the page at a product.
json product(const std::string& name, const std::string& category, const json& changes = json::object())
{
    return patched(
        {{"objectId", name}, {"name", name}, {"price", 20}, {"tag", "product"}, {"categoryObjectId", category}},
        changes);
}

/// Margherita, a screenful of other pizzas, and soups far below.
json longMenu(const std::vector<json>& more = {})
{
    json products = more;
    products.push_back(product("Margherita", "pizzas"));
    for (int number = 1; number <= 12; ++number)
        products.push_back(product("Wariant " + std::to_string(number), "pizzas"));
    for (const char* soup : {"Żurek", "Rosół", "Barszcz", "Krupnik", "Flaki"})
        products.push_back(product(soup, "soups"));
    return products;
}

// An automatic row: a menu that holds it puts it in the basket by itself and brings the store's
// delivery price down to 0. Its category is not among those the backend returns, so it makes no
// menu row.
const json freeDelivery = product("Dowóz gratis", "none", {{"tag", "free_delivery"}, {"price", 0}});

class StorePage : public TestApp {
protected:
    explicit StorePage(platform::DeviceKind kind = platform::DeviceKind::android) : TestApp(kind)
    {
        // Half past the hour keeps the tests clear of an hour's first minutes, when a cached store
        // record is read again.
        setTime(12, 30);
        products.answer(json::array({product("Margherita", "pizzas")}));
        categories.answer(
            json::parse(R"([{"objectId": "pizzas", "name": "Pizze"}, {"objectId": "soups", "name": "Zupy"}])"));
    }

    // The date stays on Monday, 2 March 2026; tests that give opening times or windows for one day
    // rely on that.
    void setTime(int hour, int minute) { device.clock().setLocal({2026, 3, 2, hour, minute}); }
    Basket& basket() { return app().store_basket; }

    // Adds the store to the app's list and keeps those already there. The pointer returned is the
    // listed object itself, so a test can change it or watch the page change it.
    StorePtr list(const json& record)
    {
        app().temp_data.set(temp::primaryDeliveryAddress, {.street = "Krótka", .latitude = 51.76, .longitude = 19.45});
        app().temp_data.set(temp::primaryDeliveryLocation, GeoPoint{51.76, 19.45});
        auto store = std::make_shared<Store>(JsonReader{record}.as<Store>());
        // Within the 10 that the record allows as delivery distance; the customer's position set
        // above is likewise about 1.1 km north of the store.
        store->delivery_distance = 1;
        // As a search of the feed would have found it.
        StoreList listed = app().stores.getList();
        listed.push_back(store);
        app().stores.setList(std::move(listed), StoresSearch::of({.availability_tag = "home"}, app().temp_data));
        // A later refresh finds the same record, unless the test replaces this answer. A test that
        // wants the read to fail therefore has to say so after listing the store.
        backend.read("Store", store->objectId).answer(record);
        return store;
    }

    // Home lies beneath the page, so going back leads there. The wait gives the page time to
    // build.
    void visit(StoreParams params)
    {
        openFrom("home", "store", std::move(params));
        phone.wait(500ms);
    }

    StorePtr openRoma(const json& changes = json::object())
    {
        const StorePtr store = list(storeRecord("roma", "Roma", changes));
        visit({"roma"});
        return store;
    }

    // Coming back to the foreground rebuilds the page; whether that costs requests depends on the
    // time the test has set.
    void resume()
    {
        phone.suspend();
        phone.resume();
        phone.wait(500ms);
    }

    /// A store with a red picture, shown at the top of its menu: the picture is whole, and its top lies at the
    /// status bar's foot, with the page above it as bare as that of a store without a picture.
    void expectTheWholePictureUnderTheStatusBar()
    {
        const double width = ui().screen.contentWidth;
        const double statusBar = ui().platform.systemUi.statusBarHeight();
        // Two points halfway down the status bar, near the left edge and in the middle, to be
        // compared between a page without a picture and one with it.
        const std::vector<platform::Point> underTheClock{{ui().screen.toPx(4), statusBar / 2},
                                                         {width / 2, statusBar / 2}};
        // A store without a picture comes first, to learn the colours that belong behind the
        // status bar.
        openRoma();
        std::vector<platform::Color> bare;
        for (const platform::Point point : underTheClock)
            bare.push_back(phone.colorAt(point));

        // At 50 by 20 the file has the header's own proportion, a height of 0.4 of the width, so
        // nothing has to be cropped or stretched.
        device.http().answer("GET", "files.example.com/red.png", platform::pngBytes(50, 20, {1, 0, 0}));
        const json picture = FakeBackend::file("red.png");
        list(storeRecord("milano", "Milano", {{"imageSmallUrlAdmin", picture}, {"imageUrlAdmin", picture}}));
        visit({"milano"});
        phone.wait(1s);

        const auto pictures = partsOf<platform::Picture>(ui().platform.stage.root());
        // The header's picture is recognised by being the widest one on the stage.
        const auto widest = std::ranges::max_element(
            pictures, {}, [](const platform::Picture* part) { return part->contentBounds().width(); });
        ASSERT_NE(widest, pictures.end());
        const platform::Bounds drawn = (*widest)->contentBounds();
        EXPECT_NEAR(drawn.width(), width, 1);
        // The height is rounded to a whole pixel: a width of 1179 gives 471.6 and so 472.
        EXPECT_NEAR(drawn.height(), std::floor(width * 0.4 + 0.5), 1);
        EXPECT_NEAR(drawn.top, statusBar, 1);

        // Behind the status bar the colours must match the bare page. Four units below it the
        // picture has to begin, and as it is pure red its green channel is near 0.
        for (std::size_t point = 0; point < underTheClock.size(); ++point) {
            EXPECT_EQ(phone.colorAt(underTheClock[point]), bare[point]);
            const platform::Point justUnder{underTheClock[point].x, statusBar + ui().screen.toPx(4)};
            EXPECT_NEAR(phone.colorAt(justUnder).green, 0, 0.005);
        }
    }

    // These are set up before the constructor's body runs, which is why it can already give them
    // answers.
    Endpoint products = backend.query("Product");
    Endpoint categories = backend.query("Category");
};

class IphoneStorePage : public StorePage {
protected:
    IphoneStorePage() : StorePage(platform::DeviceKind::iphone) {}
};

TEST_F(StorePage, OpensAListedStoreWithoutAskingForItAndLeadsToTheCheckout)
{
    standIn("checkout");
    // The other currency shows that the price label follows the record: two pizzas at 20 make
    // "£40".
    const StorePtr store = openRoma({{"currency", "pound"}});
    phone.expect("Minimalna kwota: 30 zł\nKoszt dostawy: 6 zł");
    // The listed object is used as it is, and the comparison of pointers below shows that no copy
    // took its place.
    EXPECT_EQ(backend.read("Store").count(), 0);
    EXPECT_EQ(app().temp_data.get(temp::store), store);
    EXPECT_EQ(app().temp_data.get(temp::storeUserObjectId), "owner of roma");

    phone.tap(glyphs::plusCircle);
    phone.tap(glyphs::plusCircle);
    EXPECT_TRUE(phone.showsExactly("2"));
    phone.wait(400ms);
    phone.tap("£40");
    phone.wait(600ms);
    phone.tap("PRZEJDŹ DO KASY");
    expectScene("checkout");
    EXPECT_EQ(standInParams<CheckoutParams>().value().store_object_id, "roma");

    app().goBack();
    expectScene("store");
    phone.expect("Margherita");
    EXPECT_TRUE(phone.showsExactly("2"));
    // One read for the products and one for the categories: the page built again after the
    // checkout lives on the cached menu.
    EXPECT_EQ(products.count() + categories.count(), 2);
}

TEST_F(StorePage, FetchesAnUnlistedStoreAndListsItOnce)
{
    visit({"roma"});
    EXPECT_TRUE(showsLoader());
    EXPECT_FALSE(app().isInputFree());
    // An empty record counts as no store. The page must still release the input it locked while
    // loading, or the app could no longer be used.
    backend.read("Store").release(json::object());
    EXPECT_TRUE(app().isInputFree());

    // The first record comes only with a later attempt.
    backend.read("Store").answer(storeRecord("roma", "Roma"));
    setTime(13, 0);
    resume();
    // The second resume would expose a store that is added on each build instead of once.
    resume();
    phone.expect("Margherita");
    phone.expect(glyphs::info);
    EXPECT_THAT(app().stores.getList(), ElementsAre(app().temp_data.get(temp::store)));
    EXPECT_EQ(app().temp_data.get(temp::storeObjectId), "roma");
}

TEST_F(StorePage, AFirstFetchBringsTheStoresLabelAndALaterOneLeavesTheListedLabel)
{
    backend.read("Store").answer(storeRecord("roma", "Roma", {{"label", "nowość"}}));
    visit({"roma"});
    phone.expect("Margherita");

    const StorePtr milano = list(storeRecord("milano", "Milano", {{"label", "z bazy"}}));
    // Stands for a label that the app has set on the listed store and that differs from the one in
    // the database.
    milano->label = "danie dnia";
    visit({"milano"});
    resume();
    // Proves that the record was really read again, so that the surviving label below means
    // something.
    EXPECT_EQ(backend.read("Store", "milano").count(), 1);

    open("stores", StoresParams{.store_type = "all"});
    phone.expect("nowość");
    phone.expect("danie dnia");
    phone.expectNo("z bazy");
}

TEST_F(StorePage, TrustsTheCachedStoreExceptInTheFirstMinutesOfAnHour)
{
    openRoma();
    setTime(12, 58);
    resume();
    resume();
    // Opening from the list asks for nothing, the first resume reads the record, and the second
    // one uses the cached copy.
    EXPECT_EQ(backend.read("Store").count(), 1);

    backend.read("Store").answer(storeRecord("roma", "Roma", {{"isOpen", false}}));
    // Only three minutes have passed, but a new hour has begun, and stores open and close on the
    // hour; the record is read again and now says closed.
    setTime(13, 1);
    resume();
    EXPECT_FALSE(app().temp_data.get(temp::storeIsOpen));
    EXPECT_FALSE(phone.shows(glyphs::plusCircle));
}

TEST_F(StorePage, ACachedRecordKeepsWhatTheCheckoutLearntOfTheStore)
{
    openRoma();
    resume();
    // As the checkout does when the store refuses an order.
    app().stores.updateItem("roma", &Store::isOpen, false);
    // Replaces the whole delivery type, so delivery is off and its cost must vanish from the page.
    // The resume at 12:32 still uses the cached record, as the single read shows, and that older
    // record must not undo either change.
    app().stores.updateItem("roma", &Store::deliveryType, {.collect = true});
    visit({"roma"});
    setTime(12, 32);
    resume();
    EXPECT_EQ(backend.read("Store").count(), 1);
    EXPECT_FALSE(phone.shows(glyphs::plusCircle));
    EXPECT_FALSE(phone.shows("Koszt dostawy"));
}

TEST_F(StorePage, ComesOutOfItsLoaderWhenTheMenuFails)
{
    products.failTransport();
    openRoma();
    phone.expect("szukaj w Roma");
    EXPECT_TRUE(app().isInputFree());

    // Pierogi belong to a special section, which needs no category record and so appears even
    // though the categories fail. Margherita has a category that was never read, so it has no
    // section to stand in.
    products.answer(json::array({product("Pierogi", "dish_of_the_day"), product("Margherita", "pizzas")}));
    categories.failTransport();
    resume();
    phone.expect(failureToast());
    phone.expect("Pierogi");
    EXPECT_FALSE(phone.shows("Margherita"));
    EXPECT_TRUE(app().isInputFree());
}

TEST_F(StorePage, SaysSoWhenTheStoreOrItsMenuCannotBeRead)
{
    // In the first three cases there is no usable store record; in the last the store is read but
    // its menu is not, so that page at least shows its header. Each has an id of its own, so that
    // no case finds the store of another in the list.
    const std::vector<std::pair<std::string, std::function<void()>>> failures{
        {"roma", [this] { backend.read("Store", "roma").failTransport(); }},
        {"milano", [this] { backend.read("Store", "milano").answer(json::object()); }},
        {"napoli", [this] { backend.read("Store", "napoli").refuse(101); }},
        {"bella",
         [this] {
             backend.read("Store", "bella").answer(storeRecord("bella", "Bella"));
             products.failTransport();
         }},
    };
    for (const auto& [storeId, fail] : failures) {
        SCOPED_TRACE(storeId);
        // Lets the toast of the previous case disappear, so that the next one seen belongs to the
        // failure under test.
        phone.wait(10s);
        phone.expectNo(failureToast());
        fail();
        visit({storeId});
        phone.expect(failureToast());
        EXPECT_TRUE(app().isInputFree());
    }
    phone.expect("szukaj w Bella");
}

TEST_F(StorePage, AFailedRebuildLeavesTheMenuOnScreen)
{
    products.answer(longMenu());
    openRoma();
    phone.expect("Margherita");

    products.failTransport();
    // Ten minutes later the cached menu is too old to serve, so the products are asked for again
    // and the failure is met.
    setTime(12, 40);
    resume();
    phone.expect(failureToast());
    EXPECT_TRUE(app().isInputFree());
    for (const char* text : {"Roma", "Koszt dostawy: 6 zł", "Margherita"})
        EXPECT_TRUE(phone.shows(text)) << text;
    phone.scrollTo("Żurek");

    products.answer(json::array({product("Calzone", "pizzas")}));
    setTime(12, 50);
    resume();
    phone.expect("Calzone");
    phone.expectNo("Margherita");
}

TEST_F(StorePage, APageBuiltAgainShowsItsLastMenuUntilAnAnswerReplacesIt)
{
    standIn("checkout");
    products.answer(longMenu());
    openRoma();
    app().goTo("checkout");
    expectScene("checkout");

    // Long enough for the menu and its categories to have to be read again.
    phone.wait(301s);
    products.failTransport();
    app().goBack();
    expectScene("store");
    phone.expect(failureToast());
    EXPECT_TRUE(app().isInputFree());
    phone.scrollTo("Żurek");
    EXPECT_TRUE(phone.shows("Zupy"));
    // The kept menu is no mere picture: its rows still take orders.
    phone.tap(glyphs::plusCircle);
    EXPECT_FALSE(basket().isBasketEmpty());

    // Another store's page shows none of it.
    list(storeRecord("milano", "Milano"));
    visit({"milano"});
    phone.expect("szukaj w Milano");
    EXPECT_FALSE(phone.shows("Margherita"));
    EXPECT_FALSE(phone.shows("Pizze"));
}

TEST_F(StorePage, BuiltAgainOffersTheSameStoresOrderToRepeat)
{
    standIn("checkout");
    // Waits for an ordinary row first, so that a missing heading is judged on a finished menu and
    // not on one still loading.
    const auto showsReorder = [this] {
        phone.expect("Margherita");
        return phone.shows("ZAMÓW PONOWNIE");
    };
    list(storeRecord("roma", "Roma"));
    visit({.store_object_id = "roma", .products = {{.objectId = "Margherita"}}});
    EXPECT_TRUE(showsReorder());
    // Going back builds the page anew, and the order to repeat must survive that. It is tied both
    // to the store and to the visit that brought it.
    app().goTo("checkout");
    expectScene("checkout");
    app().goBack();
    expectScene("store");
    EXPECT_TRUE(showsReorder());

    // Opened from elsewhere, the page has no order to repeat, and nor has another store's.
    visit({"roma"});
    EXPECT_FALSE(showsReorder());
    visit({.store_object_id = "roma", .products = {{.objectId = "Margherita"}}});
    list(storeRecord("milano", "Milano"));
    visit({"milano"});
    app().goTo("checkout");
    expectScene("checkout");
    app().goBack();
    expectScene("store");
    EXPECT_FALSE(showsReorder());
}

TEST_F(StorePage, AKeptMenuLeavesOutWhatHasEndedSinceItWasRead)
{
    // A window from 12 to 13 on each day: open at 12:30 when the menu is read, over at 13:10 when
    // the kept menu is shown again.
    json lunch = json::object();
    for (const char* day : {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"})
        lunch[day] = {{"is_active", true}, {"start", {{"hour", 12}}}, {"stop", {{"hour", 13}}}};
    standIn("checkout");
    products.answer(longMenu({product("Zestaw obiadowy", "pizzas", {{"availabilityTimes", lunch}}),
                              patched(freeDelivery, {{"availabilityTimes", lunch}})}));
    openRoma();
    phone.expect("Zestaw obiadowy");
    ASSERT_TRUE(basket().getItem("Dowóz gratis"));
    app().goTo("checkout");
    expectScene("checkout");

    setTime(13, 10);
    device.clock().setZone("Europe/London"); // An hour behind the store, whose clock alone ends the lunch.
    products.failTransport();
    // With the products unreadable, the page falls back on the menu it kept and cuts it by the
    // present time. The ended free delivery also leaves the basket, which takes the price back to
    // 6.
    app().goBack();
    expectScene("store");
    phone.expect(failureToast());
    EXPECT_TRUE(phone.shows("Margherita"));
    EXPECT_FALSE(phone.shows("Zestaw obiadowy"));
    EXPECT_TRUE(phone.shows("Koszt dostawy: 6 zł"));
    EXPECT_FALSE(basket().getItem("Dowóz gratis"));
}

TEST_F(StorePage, AnotherStoresMenuNeverMakesDeliveryFree)
{
    products.answer(longMenu({freeDelivery}));
    const StorePtr roma = openRoma();
    // Confirms the starting point: the first store's menu has set its own delivery price to 0. The
    // second store's menu then fails, and the page must not fill the gap with the first store's
    // automatic rows.
    ASSERT_EQ(roma->deliveryInformation.price, 0);

    products.failTransport();
    backend.read("Store", "milano").answer(storeRecord("milano", "Milano"));
    visit({"milano"});
    phone.expect("szukaj w Milano");
    EXPECT_TRUE(phone.shows("Koszt dostawy: 6 zł"));
    EXPECT_EQ(app().stores.getStore("milano")->deliveryInformation.price, 6);
}

TEST_F(StorePage, AStoreThatClosedTakesNoOrdersThoughItsMenuCannotBeRead)
{
    openRoma();
    const json closed = storeRecord("roma", "Roma", {{"isOpen", false}});
    backend.read("Store").answer(closed);
    products.failTransport();
    setTime(13, 1);
    // The wording is taken from the app for the same hours, so the test does not depend on how
    // they are phrased.
    const std::string closedInfo = app().stores.openingTimeInfo(false, JsonReader{closed}.as<Store>().openingHours);
    // Checked before the resume, so that the two copies counted later can only come from the new
    // record.
    phone.expectNo(closedInfo);
    ASSERT_TRUE(phone.shows(glyphs::plusCircle));

    resume();
    phone.expect(failureToast());
    EXPECT_TRUE(phone.shows("Margherita"));
    // The header and the bottom message.
    EXPECT_EQ(std::ranges::count(phone.texts(), closedInfo), 2);
    EXPECT_FALSE(phone.shows(glyphs::plusCircle));
    EXPECT_TRUE(basket().isBasketEmpty());
}

TEST_F(StorePage, TheLastCategoriesStandInForThoseThatCannotBeRead)
{
    products.answer(longMenu());
    openRoma();
    phone.scrollTo("Żurek");

    // The new products are read but the categories are not. The section names of the last
    // successful read are used, and Calzone, which was not on that earlier menu, takes its place
    // among the soups.
    products.answer(longMenu({product("Calzone", "soups")}));
    categories.failTransport();
    setTime(12, 40);
    resume();
    phone.expect(failureToast());
    phone.scrollTo("Calzone");
    phone.scrollTo("Żurek");
    EXPECT_TRUE(phone.shows("Zupy"));
}

TEST_F(StorePage, ALaterBuildSupersedesTheOneUnderWay)
{
    // Holding the categories keeps the first build unfinished while the resume starts a second.
    // When the answer arrives for both, only the later build may draw, and the input must not stay
    // locked by the abandoned one.
    categories.hold();
    products.answer(json::array({product("Pierogi", "dish_of_the_day")}));
    openRoma();
    resume();
    categories.release(json::array());
    phone.wait(100ms);
    EXPECT_EQ(std::ranges::count(phone.texts(), "Pierogi"), 1);
    EXPECT_TRUE(app().isInputFree());
}

TEST_F(StorePage, ShowsItsHeaderWhileTheMenuIsReadAndOnlyOnce)
{
    const auto expectTheHeaderOnce = [this] {
        for (const char* text : {"Minimalna kwota: 30 zł\nKoszt dostawy: 6 zł", "szukaj w Roma"})
            EXPECT_EQ(std::ranges::count(phone.texts(), text), 1) << text;
    };
    // Both requests are held to stop the build halfway. The header needs only the store record and
    // shows at once; the products alone do not bring up the menu, which waits for the categories.
    products.hold();
    categories.hold();
    openRoma();
    expectTheHeaderOnce();

    products.release(json::array({product("Margherita", "pizzas")}));
    phone.wait(100ms);
    expectTheHeaderOnce();
    EXPECT_FALSE(phone.shows("Margherita"));

    categories.release(json::parse(R"([{"objectId": "pizzas", "name": "Pizze"}])"));
    phone.wait(100ms);
    expectTheHeaderOnce();
    EXPECT_TRUE(phone.shows("Margherita"));
    EXPECT_TRUE(app().isInputFree());

    // A menu that cannot be read leaves the header as it is.
    list(storeRecord("milano", "Milano"));
    products.failTransport();
    visit({"milano"});
    phone.expect(failureToast());
    EXPECT_EQ(std::ranges::count(phone.texts(), "szukaj w Milano"), 1);
    EXPECT_FALSE(phone.shows("Margherita"));
}

TEST_F(StorePage, AutomaticRowsComeOnceAndNeverReachAnotherStore)
{
    products.answer(longMenu({freeDelivery, product("Zestaw", "none", {{"tag", "promotion"}, {"options", {"x"}}})}));
    const StorePtr roma = openRoma();
    resume();
    // One free delivery row and one promotion, still two after the second build: rows are renewed,
    // not added again.
    EXPECT_EQ(basket().getItems().size(), 2);
    EXPECT_EQ(roma->deliveryInformation.price, 0);
    phone.expect("Koszt dostawy: 0 zł");

    // Automatic rows alone do not count as a filled basket, so leaving asks no question. They stay
    // in the basket until the next store's page clears them.
    phone.pressBack();
    expectScene("home");
    EXPECT_EQ(basket().getItems().size(), 2);

    products.answer(longMenu());
    list(storeRecord("milano", "Milano"));
    visit({"milano"});
    EXPECT_THAT(basket().getItems(), IsEmpty());
}

TEST_F(StorePage, AutomaticRowsFollowTheMenuAndTheCustomersOwnStay)
{
    const auto discount = [](double price) {
        return product("Rabat", "none", {{"tag", "promotion"}, {"price", price}});
    };
    products.answer(json::array({freeDelivery, discount(-5), product("Margherita", "pizzas")}));
    const StorePtr roma = openRoma();
    // Margherita at 20 with the discount of 5 comes to 15.
    phone.tap(glyphs::plusCircle);
    phone.expect("15 zł");

    // The new menu lacks both Margherita and the free delivery. The pizza the customer added
    // stays, the discount is replaced, not stacked, giving 20 - 2 = 18, and the delivery price
    // returns to 6.
    products.answer(json::array({discount(-2)}));
    setTime(12, 40);
    resume();
    phone.expect("18 zł");
    EXPECT_EQ(basket().getItem("Dowóz gratis"), nullptr);
    EXPECT_EQ(roma->deliveryInformation.price, 6);
}

TEST_F(StorePage, SharesABorrowedMenuWithTheOptionGroupsForTwoMinutes)
{
    // The options form a chain: Margherita names the group Dodatki, which names Ser and Jajko.
    // Jajko has availability times without a single day, so it is never on offer.
    products.answer(json::array({product("Margherita", "pizzas", {{"storeObjectId", "hq"}, {"options", {"Dodatki"}}}),
                                 product("Dodatki", "variant", {{"tag", "variant"}, {"options", {"Ser", "Jajko"}}}),
                                 product("Ser", "option", {{"tag", "option"}}),
                                 product("Jajko", "option", {{"availabilityTimes", {{"objectId", "never"}}}})}));
    // The menu is borrowed: products and categories are asked for under "hq", although the page is
    // that of "roma".
    openRoma({{"misc", {{"stock_source", "hq"}}}});
    EXPECT_EQ(products.lastWhere()["storeObjectId"], "hq");
    EXPECT_EQ(categories.lastWhere()["storeObjectId"], "hq");

    phone.tap(glyphs::plusCircle);
    phone.expect("Ser");
    EXPECT_FALSE(phone.shows("Jajko"));
    phone.wait(600ms);
    phone.tap("DODAJ DO KOSZYKA");
    phone.wait(1s);
    // The basket row carries the store that sells the product, not the one whose menu lists it.
    EXPECT_EQ(basket().getItems().at(0).storeObjectId, "roma");
    // The option groups came from the menu already read. At 12:33 that copy is three minutes old,
    // past its two, and the resume reads the products again.
    EXPECT_EQ(products.count(), 1);

    setTime(12, 33);
    resume();
    EXPECT_EQ(products.count(), 2);
}

TEST_F(StorePage, TheSharedMenuIsCutByTheWindowsOfTheMomentOfUse)
{
    // Begins one minute after the page opens, so the same menu holds no free delivery at first and
    // does once the basket is used at 12:31.
    const json fromTwelveThirtyOne{
        {"monday", {{"is_active", true}, {"start", {{"hour", 12}, {"min", 31}}}, {"stop", {{"hour", 22}}}}}};
    products.answer(json::array(
        {product("Margherita", "pizzas"), patched(freeDelivery, {{"availabilityTimes", fromTwelveThirtyOne}})}));
    openRoma();
    phone.expect("Koszt dostawy: 6 zł");
    phone.tap(glyphs::plusCircle);

    setTime(12, 31);
    phone.wait(400ms);
    phone.tap("KOSZYK");
    phone.wait(600ms);
    phone.tap("PRZEJDŹ DO KASY");
    expectScene("checkout");
    phone.expect("Dostawa: 0 zł");
    phone.expect("zamów: 20 zł");
    // The checkout reads the menu afresh, whose window it cuts at that moment too.
    EXPECT_EQ(products.count(), 2);
}

TEST_F(StorePage, SellsNothingFromAClosedOrUnverifiedStoreAnywhere)
{
    // A store that the platform has switched off is found by no search, but still by its id.
    for (const auto& [flag, isShownClosed] : {std::pair{"isOpen", true}, {"isVerified", false}, {"isActive", true}}) {
        SCOPED_TRACE(flag);
        openRoma({{flag, false}});
        EXPECT_EQ(phone.shows("Teraz jesteśmy zamknięci wróć później."), isShownClosed);
        EXPECT_FALSE(phone.shows(glyphs::plusCircle));
        // Search and the product's own page are further ways to the basket. Whichever of them is
        // there must leave it empty, and the add button is pressed only if it is shown at all.
        phone.tap("szukaj w Roma");
        phone.insertText("marg");
        phone.wait(200ms);
        EXPECT_FALSE(phone.shows(glyphs::plusCircle));
        phone.tap("Margherita");
        phone.wait(600ms);
        if (phone.shows("DODAJ DO KOSZYKA"))
            phone.tap("DODAJ DO KOSZYKA");
        EXPECT_THAT(basket().getItems(), IsEmpty());
        // Each flag starts with a fresh app, so nothing cached or listed for the previous one can
        // affect it.
        quit();
    }
}

TEST_F(StorePage, ReadsTheStoresHoursByItsOwnClockWhateverThePhonesZone)
{
    device.clock().setZone("America/New_York"); // Still Monday 12:30 in the store, 6:30 on the phone.
    // The category rule starts and ends at hour 12, which covers the whole hour, so it holds at
    // 12:30 in the store. By the phone's 6:30 the store, the soup and its category would all be
    // out of hours.
    const json noon = {{"hour", 12}};
    const json afterNoon = {{"hour", 13}};
    products.answer(json::array(
        {product("Margherita", "pizzas"),
         product("Zupa dnia", "soups",
                 {{"availabilityTimes", {{"monday", {{"is_active", true}, {"start", noon}, {"stop", afterNoon}}}}}})}));
    categories.answer(
        json::array({{{"objectId", "pizzas"}, {"name", "Pizze"}},
                     {{"objectId", "soups"},
                      {"name", "Zupy"},
                      {"rule", {{"time_restriction_is_active", true}, {"start_time", noon}, {"end_time", noon}}}}}));
    openRoma({{"openingHours",
               {{"is_active", true}, {"monday", {{"is_open", true}, {"open", noon}, {"close", afterNoon}}}}}});
    phone.expect("Otwarte 12:00 - 13:00");
    phone.expectNo("zamknię");
    phone.scrollTo("Zupy");
    phone.expect("Zupa dnia");
}

TEST_F(StorePage, AProductOfACategoryHiddenNowIsFoundNowhere)
{
    // The hidden category holds a recommended product and an automatic one. Neither may slip in by
    // another road: not through the recommended section, not through the search and not into the
    // basket.
    products.answer(
        json::array({product("Margherita", "pizzas"), product("Jajecznica", "breakfast", {{"isRecommended", true}}),
                     product("Śniadanie gratis", "breakfast", {{"tag", "free_delivery"}, {"price", 0}})}));
    categories.answer(json::parse(R"([{"objectId": "pizzas", "name": "Pizze"},
        {"objectId": "breakfast", "name": "Śniadania",
         "rule": {"time_restriction_is_active": true, "start_time": {"hour": 8}, "end_time": {"hour": 10}}}])"));
    openRoma();
    EXPECT_TRUE(phone.shows("Margherita"));
    for (const char* text : {"Polecane", "Jajecznica", "Śniadania"})
        EXPECT_FALSE(phone.shows(text)) << text;
    EXPECT_FALSE(basket().getItem("Śniadanie gratis"));
    phone.tap("szukaj w Roma");
    phone.insertText("jaje");
    phone.wait(200ms);
    EXPECT_FALSE(phone.shows("Jajecznica"));
    phone.pressBack();

    // The same menu, from the cache, once the hours have come.
    setTime(9, 0);
    resume();
    EXPECT_TRUE(phone.shows("Polecane"));
    EXPECT_TRUE(basket().getItem("Śniadanie gratis"));
}

TEST_F(StorePage, RowsOfferNeitherFreeDeliveryNorAnythingForRoomServiceAlone)
{
    // A free delivery product that has a visible category does get a row, but one without a price
    // or a button, and tapping it changes no text on the page.
    products.answer(json::array({product("Dowóz gratis", "pizzas", {{"tag", "free_delivery"}})}));
    openRoma();
    const auto page = phone.texts();
    phone.tap("Dowóz gratis");
    phone.wait(600ms);
    EXPECT_EQ(phone.texts(), page);
    EXPECT_FALSE(phone.shows(glyphs::plusCircle) || phone.shows("20 zł"));

    products.answer(longMenu());
    // Room service is all this store offers, so its menu can be read but has no buttons for
    // ordering.
    list(storeRecord("hotel", "Hotel", {{"deliveryType", {{"delivery", false}, {"collect", false}, {"room", true}}}}));
    visit({"hotel"});
    EXPECT_TRUE(phone.shows("Margherita"));
    EXPECT_FALSE(phone.shows(glyphs::plusCircle));
}

TEST_F(StorePage, MenuRowsStandEightUnitsApartWithTheirSeparatorInTheGap)
{
    products.answer(json::array({product("Margherita", "pizzas"), product("Calzone", "pizzas")}));
    openRoma();
    const auto px = [this](double units) { return ui().screen.toPx(units); };
    const double row = StoreProductRow::getSetting(ui(), StoreProductRow::Style::menu).height;
    // Titles stand in for their rows: both sit at the same depth within a row, so the distance
    // between them is one row height plus the gap.
    const double secondTitle = phone.find("Calzone").value().top;
    EXPECT_NEAR(secondTitle - phone.find("Margherita").value().top, row + px(8), 1);
    // The title stands 8 units below the top of its row, and the gap is 8 units high.
    EXPECT_NEAR(phone.colorAt({px(4), secondTitle - px(8) - px(4)}).red, 240 / 255.0, 0.01);
}

TEST_F(StorePage, TheHeadersPictureIsWholeAndStartsAtTheFootOfTheStatusBar)
{
    expectTheWholePictureUnderTheStatusBar();
}

TEST_F(IphoneStorePage, TheHeadersPictureIsWholeAndNothingLiesOverIt)
{
    expectTheWholePictureUnderTheStatusBar();
}

TEST_F(StorePage, TermsRowsAreAsHighAsTheirFormRowsAndStandEightUnitsApart)
{
    openRoma();
    // Rows are found in the order of the stage, which need not be their order on screen, so they
    // are sorted by their top edge before the gap is measured.
    auto rows = partsOf<CheckoutRow>(ui().platform.stage.root());
    ASSERT_EQ(rows.size(), 2);
    std::ranges::sort(rows, {}, [](const CheckoutRow* row) { return row->contentBounds().top; });
    EXPECT_NEAR(rows[1]->contentBounds().top - rows[0]->contentBounds().bottom, ui().screen.toPx(8), 1);
}

TEST_F(StorePage, TheHeaderMakesRoomForAPictureOnlyWhenTheStoreHasBothSizes)
{
    const json picture = FakeBackend::file("picture.png");
    // With only the small size on record the header stays as it is without a picture; that gives
    // the title's base position.
    openRoma({{"imageSmallUrlAdmin", picture}});
    const double withoutPicture = phone.find("Roma").value().top;
    list(storeRecord("milano", "Milano", {{"imageSmallUrlAdmin", picture}, {"imageUrlAdmin", picture}}));
    visit({"milano"});
    // With both sizes the title moves down by a fifth of the content width, for example 216 pixels
    // at a width of 1080.
    EXPECT_NEAR(phone.find("Milano").value().top - withoutPicture, ui().screen.contentWidth * 0.2, 1);

    const std::string longName = "Burger Smoka Wawelskiego i Jego Wiernych Przyjaciół z Podgórza";
    list(storeRecord("smok", longName, {{"imageSmallUrlAdmin", picture}, {"imageUrlAdmin", picture}}));
    // A name this long has to wrap beside the picture, and must still end above the delivery
    // terms.
    visit({"smok"});
    EXPECT_LT(phone.find(longName).value().bottom, phone.find("Minimalna kwota").value().top);
}

TEST_F(StorePage, AnInfoMessagePassesAndAnAlertStays)
{
    // The info message is not there half a second after opening, shows by one second and has gone
    // by 5.4 seconds.
    openRoma({{"deliveryType", {{"delivery", false}}}});
    EXPECT_FALSE(phone.shows("Tylko odbiór osobisty."));
    phone.wait(500ms);
    EXPECT_TRUE(phone.shows("Tylko odbiór osobisty."));
    phone.wait(4400ms);
    EXPECT_FALSE(phone.shows("Tylko odbiór osobisty."));

    // An hour after closing time. The text is still there twice after ten seconds, in the header
    // and in the bottom message, so the alert does not time out.
    setTime(23, 0);
    resume();
    phone.wait(10s);
    const StorePtr store = app().stores.getStore("roma");
    EXPECT_EQ(std::ranges::count(phone.texts(), app().stores.openingTimeInfo(true, store->openingHours)), 2);
}

TEST_F(StorePage, AsksOnceBeforeDroppingAFilledBasket)
{
    openRoma();
    phone.tap(glyphs::plusCircle);
    basket().setNote("bez cebuli");
    // A drag to the right counts as going back and has to raise the same question as the back key.
    phone.drag({100, 700}, {700, 700});
    EXPECT_THAT(phone.alertTexts(),
                ElementsAre("Opuszczasz Roma", "Twój koszyk zostanie anulowany.", "Wychodzę", "Zostaję"));
    phone.answerAlert("Zostaję");
    EXPECT_THAT(phone.alertTexts(), IsEmpty());
    phone.expect(basketBar);

    phone.pressBack();
    phone.answerAlert("Wychodzę");
    // Leaving drops the customer's note along with the rows, so neither turns up in a later order.
    expectScene("home");
    EXPECT_THAT(basket().getItems(), IsEmpty());
    EXPECT_EQ(basket().getNote(), "");
}

TEST_F(StorePage, OpensAtAProductOnceAndMovesBetweenCategories)
{
    // The promotion points at the soups by its rule. Tapping its row leads to that category, which
    // is how the test gets down to Żurek at the end.
    const json promotion{{"tag", "promotion"}, {"rule", {{"category_object_id", "soups"}}}};
    products.answer(longMenu({product("Druga zupa gratis", "daily_promo", promotion)}));
    list(storeRecord("roma", "Roma"));
    visit({.store_object_id = "roma", .product_object_id = "Wariant 8"});
    EXPECT_TRUE(phone.shows("Wariant 8"));
    EXPECT_TRUE(phone.showsExactly("Roma"));

    phone.tap("Pizze");
    phone.wait(500ms);
    // The product to open at is used up by the first build. A rebuild that used it again would
    // jump from Margherita back to "Wariant 8".
    resume();
    EXPECT_TRUE(phone.shows("Margherita"));

    phone.scrollTo("Możliwy odbiór");
    // Pulls the menu down again, back to the promotion near the top.
    phone.drag({500, 600}, {500, 1400});
    phone.wait(3s);
    phone.tap("Druga zupa gratis");
    phone.wait(500ms);
    EXPECT_TRUE(phone.shows("Żurek"));
}

TEST_F(StorePage, ARememberedPositionNeverLiesBeyondAShorterMenu)
{
    products.answer(longMenu());
    list(storeRecord("roma", "Roma"));
    visit({.store_object_id = "roma", .product_object_id = "Rosół"});
    // This visit names no product, so the page returns to the position it was left at, down among
    // the soups.
    visit({"roma"});
    EXPECT_TRUE(phone.shows("Rosół"));
    EXPECT_TRUE(phone.showsExactly("Roma"));

    // One row is left, and the remembered position would lie far past the end of the menu. The
    // page has to come back to where its header shows.
    products.answer(json::array({product("Margherita", "pizzas")}));
    setTime(12, 40);
    resume();
    EXPECT_TRUE(phone.shows("szukaj w Roma"));
}

TEST_F(StorePage, ThePickerOfAChainSwitchesToTheOtherStoresOwnRecord)
{
    settings.app.state = AppState::multi_location;
    const json branch = storeRecord("west", "Roma Zachód", {{"addressInformation", {{"street", "Polna"}}}});
    products.answer(longMenu({freeDelivery}));
    const StorePtr first = openRoma();
    phone.tap(glyphs::plusCircle);

    backend.query("Store").failTransport();
    phone.tap("Możliwy odbiór");
    phone.expect("błąd, spróbuj jeszcze raz!");
    backend.query("Store").answer(json::array({storeRecord("roma", "Roma"), branch}));
    // The switch must work from the record that the picker's own query brought, because reading
    // the store by its id fails.
    backend.read("Store", "west").failTransport();
    products.answer(json::array({product("Calzone", "pizzas")}));
    phone.tap("Możliwy odbiór");
    phone.wait(600ms);
    phone.tap("Łódź, Polna 5");
    phone.expect("Calzone");

    const TempData& data = app().temp_data;
    // The first store's object must not be overwritten with the other's data: the list holds each
    // under its own id, and the temporary values move to the new one as a set. The delivery price
    // is 6 because the free delivery belonged to the first menu.
    EXPECT_EQ(first->name, "Roma");
    EXPECT_EQ(data.get(temp::store), app().stores.getStore("west"));
    EXPECT_EQ(data.get(temp::storeObjectId), "west");
    EXPECT_EQ(data.get(temp::storeUserObjectId), "owner of west");
    EXPECT_EQ(data.get(temp::storeName), "Roma Zachód");
    EXPECT_EQ(data.get(temp::store)->deliveryInformation.price, 6);
    EXPECT_THAT(basket().getItems(), IsEmpty());
    phone.expectNo(basketBar);
}

TEST_F(StorePage, TheBackKeyClosesThePickerOfAChainAndLeavesThePageAsItWas)
{
    settings.app.state = AppState::multi_location;
    openRoma();
    backend.query("Store").answer(
        json::array({storeRecord("roma", "Roma"),
                     storeRecord("west", "Roma Zachód", {{"addressInformation", {{"street", "Polna"}}}})}));
    phone.tap("Możliwy odbiór");
    phone.expect("Łódź, Polna 5");

    phone.pressBack();
    // The key closes just the picker; neither the page nor the chosen store may change with it.
    phone.wait(400ms);
    phone.expectNo("wybierz lokal");
    EXPECT_EQ(currentScene(), "store");
    phone.expect("Margherita");
    EXPECT_EQ(app().temp_data.get(temp::storeObjectId), "roma");
}

TEST_F(StorePage, LeadsToTheMapAndTheDiallerWithTheStoresTextAsData)
{
    // The street is full of characters that mean something in an address. In the links they must
    // arrive percent-encoded, while the dialled number keeps only the plus sign and the digits.
    openRoma({{"addressInformation",
               {{"street", "Al. ../?x#"}, {"flat_number", "2"}, {"phone_number", "+48 600-100;200*#"}}}});
    // For a store that is not part of a chain this row opens the map on the written address; the
    // button in the info window opens it on the coordinates.
    phone.tap("Możliwy odbiór");
    phone.tap(glyphs::info);
    EXPECT_FALSE(app().isInputFree());
    phone.expect("Al. ../?x# 5 2, Łódź");
    phone.tap("Pokaż na mapie");
    phone.tap("zadzwoń");
    EXPECT_THAT(device.system().openedUrls,
                ElementsAre(settings.maps.place_url + "%C5%81%C3%B3d%C5%BA+Al.+..%2F%3Fx%23+5",
                            settings.maps.base_url + "/maps/@51.75,19.45,20z", "tel:+48600100200"));
    EXPECT_EQ(device.system().callPermissionRequests, 1);

    phone.tap(glyphs::closeCircle);
    phone.expectNo("zadzwoń");
    EXPECT_EQ(currentScene(), "store");
    // The place link joins words with a plus, the directions link with %20. An empty flat number
    // leaves no second space behind.
    EXPECT_EQ(directionsUrl({.directions_url = "to/"}, {"A&B", "5", "", "Nowy Sącz"}),
              "to/A%26B%205%20Nowy%20S%C4%85cz");
}

TEST_F(StorePage, OpensNothingForAStoreWithoutAPlaceOrANumber)
{
    // Without a location there is no map to open, and a phone text without digits yields no
    // number, so not even the permission to call is asked for.
    openRoma({{"location", nullptr}, {"addressInformation", {{"phone_number", "brak"}}}});
    phone.tap(glyphs::info);
    phone.tap("Pokaż na mapie");
    phone.tap("zadzwoń");
    EXPECT_THAT(device.system().openedUrls, IsEmpty());
    EXPECT_EQ(device.system().callPermissionRequests, 0);
}

} // namespace
} // namespace fuvo
