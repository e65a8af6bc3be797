/*
 * Puts a finger on a control, takes the control away and checks that lifting the finger then does
 * nothing. The table of roads holds pointers to steps of the fixture: one reaches a screen, one
 * interrupts the touch and one checks the outcome. The test body runs them in that order on its
 * own fixture, with an early lift or a late one. The steps share the fixture's fake endpoints,
 * whose request counts show whether the lift set anything off.
 */
#include "app/data/glyphs.h"
#include "app/data/records/decoders.h"
#include "app/data/screen_params/store.h"
#include "app/tests/support/api_test.h"

namespace fuvo {
namespace {

using nlohmann::json;

// Open from hour 0 to hour 24 on all seven days, so that the fixture's clock, a Wednesday at
// 12:30, finds the store open. The owner follows from the id: `bella` belongs to `owner of bella`.
json storeRecord(const std::string& id, const std::string& name)
{
    json record = json::parse(R"({
        "isActive": true, "isOpen": true, "isVerified": true, "currency": "pln", "category": ["pizza"],
        "openingHours": {"is_active": true},
        "deliveryType": {"delivery": true, "collect": true},
        "completionType": {"asap": true},
        "paymentMethod": {"cash": true},
        "deliveryInformation": {"price": 8, "minimum_order": 0, "distance": 10}
    })");
    for (const char* day : {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"})
        record["openingHours"][day] = {{"is_open", true}, {"open", {{"hour", 0}}}, {"close", {{"hour", 24}}}};
    record.update({{"objectId", id}, {"name", name}, {"userObjectId", "owner of " + id}});
    record["location"] = FakeBackend::geoPoint(50.061, 19.94);
    return record;
}

// The ids of its store and category must stay those of `listBella` and of the category answered in
// the constructor.
const json margherita{{"objectId", "margherita"}, {"name", "Margherita"},     {"price", 30},
                      {"tag", "product"},         {"storeObjectId", "bella"}, {"categoryObjectId", "pizzas"}};

enum class Lift { withinTheLeave, afterIt };

// Road needs this name for its pointers to members, while the fixture takes Road in its parameter,
// so one of the two has to be declared ahead.
class HeldTouch;

/// One way in which what a finger holds is taken from it before it lifts.
struct Road {
    const char* name;
    /// Brings the customer to the screen and leaves the finger ready to go down.
    void (HeldTouch::*arrive)();
    /// The text under the finger.
    const char* held;
    /// What comes while the finger is down.
    void (HeldTouch::*interrupt)();
    /// Whatever the lift might have done must not have happened.
    void (HeldTouch::*expectNothingDone)();
};

// Googletest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.name;
}

// Ends up in the test names, so it may hold only letters, digits and underscores.
std::string nameOf(Lift lift)
{
    return lift == Lift::withinTheLeave ? "liftedWithinTheLeave" : "liftedAfterIt";
}

void PrintTo(Lift lift, std::ostream* out)
{
    *out << nameOf(lift);
}

/// A customer's finger on a control, lifted while that control leaves the screen or after it has gone. The steps are
/// public for the table of roads.
class HeldTouch : public ApiTest, public testing::WithParamInterface<std::tuple<Road, Lift>> {
public:
    // The endpoints at the end of the class are initialised before this body runs, so it can
    // already give them answers.
    HeldTouch()
    {
        device.clock().setLocal({.year = 2024, .month = 6, .day = 12, .hour = 12, .minute = 30});
        knowTheCustomersAddress();
        app().temp_data.set(temp::featureThankYouPage, false);
        order.answer({{"objectId", "o1"}, {"orderId", "1234"}, {"status", 0}});
        categories.answer(json::array({{{"objectId", "pizzas"}, {"name", "Pizze"}}}));
    }

    void listBella()
    {
        // One record serves both the app's list and the backend, so the two cannot disagree about
        // the store.
        const json record = storeRecord("bella", "Bella");
        app().stores.addItem(std::make_shared<Store>(JsonReader{record}.as<Store>()));
        backend.read("Store", "bella").answer(record);
    }

    void onTheAccountMenu()
    {
        // Home lies beneath the menu, so the back key has a screen to return to, the one
        // `expectStillSignedIn` looks for.
        logIn(customer("U1", {{"temporaryUsername", false}}));
        standIn("splash");
        openFrom("home", "my_account");
    }

    /// With a pizza in the basket, so that the basket bar lies at the foot of the page.
    void onTheStorePage()
    {
        // Answered before the page opens. `openCheckout` gives this query no answer, which leaves
        // it for `answerWithoutFreeDelivery` to release under the finger.
        products.answer(json::array({margherita}));
        listBella();
        openFrom("home", "store", StoreParams{"bella"});
        // Puts one pizza into the basket, the single entry that `expectTheStorePageUntouched`
        // counts.
        phone.tap(glyphs::plusCircle);
        phone.wait(1s);
    }

    void onAProductOverTheStorePage()
    {
        onTheStorePage();
        phone.tap("Margherita");
        phone.expect("DODAJ DO KOSZYKA");
        phone.wait(1s);
    }

    void atTheCheckoutFromTheStore()
    {
        onTheStorePage();
        app().goTo("checkout", {.params = CheckoutParams{"bella"}});
        expectScene("checkout");
    }

    /// The store page is only a stand-in, and the menu that the checkout reads is on its way.
    void openCheckout()
    {
        app().store_basket.addItem({.objectId = "margherita", .name = "Margherita", .price = 30});
        open("home");
        openFrom("store", "checkout", CheckoutParams{"bella"});
    }

    /// The free delivery that the store page saw may have ended.
    void atACheckoutWithFreeDelivery()
    {
        // Listed first, since free delivery is set through the store's id.
        listBella();
        app().stores.setFreeDelivery("bella", true);
        openCheckout();
    }

    void onTheFeedJustAfterTappingAStore()
    {
        // Two stores, so that Roma is still there to be touched once Bella has been tapped.
        stores.answer(json::array({storeRecord("bella", "Bella"), storeRecord("roma", "Roma")}));
        products.answer(json::array({margherita}));
        for (const Endpoint& endpoint : {backend.query("Promote"), backend.query("List")})
            endpoint.answer(json::array());
        open("home");
        phone.wait(1s);
        phone.tap("BELLA");
        // Stops as soon as the loader is gone rather than after a fixed wait, so the finger goes
        // down while the store page is still sliding in.
        phone.waitUntil("the store page's answers", [this] { return !showsLoader(); });
    }

    void pressBack() { phone.pressBack(); }
    void answerWithoutFreeDelivery() { products.release(json::array({margherita})); }
    void keepStill() {}

    void expectStillSignedIn()
    {
        EXPECT_EQ(logout.count(), 0);
        EXPECT_EQ(currentScene(), "home");
    }

    // The count is read ten seconds later, so an order that goes out with a delay is caught too.
    void expectNoOrder()
    {
        EXPECT_FALSE(phone.shows("anuluj"));
        phone.wait(10s);
        EXPECT_EQ(order.count(), 0);
    }

    void expectTheStorePageUntouched()
    {
        EXPECT_EQ(currentScene(), "store");
        EXPECT_FALSE(phone.shows("PRZEJDŹ DO KASY"));
        EXPECT_FALSE(phone.shows("DODAJ DO KOSZYKA"));
        EXPECT_EQ(app().store_basket.getItems().size(), 1);
        expectNoOrder();
    }

    void expectTheFirstStoreOnly()
    {
        // A lift that counted as a tap on Roma would show here as another scene, another stored id
        // or Roma's name on the page.
        EXPECT_EQ(currentScene(), "store");
        EXPECT_EQ(app().temp_data.get(temp::storeObjectId), "bella");
        EXPECT_FALSE(phone.shows("Roma"));
    }

protected:
    Endpoint logout = backend.post("logout");
    Endpoint order = backend.function("order");
    Endpoint stores = backend.query("Store");
    Endpoint products = backend.query("Product");
    Endpoint categories = backend.query("Category");
};

// `zamów: ` leaves the total open, while the fourth road names 30, which also proves that free
// delivery still stood when the finger went down. Five roads with two lifts make ten tests.
const Road roads[] = {
    {"theBackKeyLeavesTheScreen", &HeldTouch::onTheAccountMenu, "Wyloguj", &HeldTouch::pressBack,
     &HeldTouch::expectStillSignedIn},
    {"theBackKeyClosesTheOverlay", &HeldTouch::onAProductOverTheStorePage, "DODAJ DO KOSZYKA", &HeldTouch::pressBack,
     &HeldTouch::expectTheStorePageUntouched},
    {"theScreenGoneBackToIsBuiltUnderTheFinger", &HeldTouch::atTheCheckoutFromTheStore,
     "zamów: ", &HeldTouch::pressBack, &HeldTouch::expectTheStorePageUntouched},
    {"anAnswerRedrawsTheControl", &HeldTouch::atACheckoutWithFreeDelivery, "zamów: 30 zł",
     &HeldTouch::answerWithoutFreeDelivery, &HeldTouch::expectNoOrder},
    {"theLoaderHidesWhileTheScreenSlidesIn", &HeldTouch::onTheFeedJustAfterTappingAStore, "ROMA", &HeldTouch::keepStill,
     &HeldTouch::expectTheFirstStoreOnly},
};

TEST_P(HeldTouch, PerformsNothingOnceItsControlLeavesTheScreen)
{
    const auto& [road, lift] = GetParam();
    (this->*road.arrive)();
    // The spot is taken before the touch and the finger stays on it, so the lift lands there
    // whatever lies under it by then.
    const auto target = phone.find(road.held);
    ASSERT_TRUE(target) << road.held;
    phone.touchDown(target->center());
    phone.wait(50ms);
    (this->*road.interrupt)();
    // With the 50 ms before the interruption, an early lift comes about 150 ms after the finger
    // went down and a late one about 1050 ms, plus any time the interruption itself takes.
    phone.wait(lift == Lift::withinTheLeave ? 100ms : 1s);
    phone.touchUp();
    phone.wait(1s);
    (this->*road.expectNothingDone)();
}

INSTANTIATE_TEST_SUITE_P(
    , HeldTouch, testing::Combine(testing::ValuesIn(roads), testing::Values(Lift::withinTheLeave, Lift::afterIt)),
    [](const auto& test) {
        // Gives names such as `theBackKeyLeavesTheScreen_liftedAfterIt`, so two roads must not
        // share a name.
        return std::string{std::get<Road>(test.param).name} + "_" + nameOf(std::get<Lift>(test.param));
    });

} // namespace
} // namespace fuvo
