/*
 * Drives the checkout as a customer would, through a simulated phone, clock and backend, and
 * checks both what the screen shows and what is sent. The CheckoutTest fixture supplies a store,
 * an address and endpoint handles; a test sets the endpoint answers, opens the checkout, taps
 * through it and reads the last order body. Two derived fixtures add menus whose dishes stop being
 * served at eleven. Endpoint counts run on through a test, the store is shared with the app
 * through a pointer, and time passes through the test clock, so the order of steps matters. The
 * last tests cover the thank-you page and the call-to-action popup.
 */
#include <functional>
#include <set>

#include "app/data/menu_cache.h"
#include "app/data/records/decoders.h"
#include "app/data/screen_params/orders.h"
#include "app/data/screen_params/store.h"
#include "app/tests/support/records.h"
#include "app/tests/support/test_app.h"
#include "app/ui/call_to_action_popup.h"
#include "platform/display/stage.h"
#include "platform/display/system_ui.h"

namespace fuvo {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int noon = 1718186400; ///< Where the test clock starts.
constexpr int hour = 3600;
constexpr int day = 24 * hour;

class CheckoutTest : public TestApp {
protected:
    CheckoutTest()
    {
        for (const char* scene : {"home", "store", "orders", "my_location", "promo_codes"})
            standIn(scene);
        setAddress({.city = "Kraków",
                    .street = "Długa",
                    .building_number = "5",
                    .flat_number = "2",
                    .phone_number = "48600100200",
                    .latitude = 50.07,
                    .longitude = 19.94,
                    .user_name = "Ola"});
        // With the thank-you page off, a placed order leads straight to the order list, which is
        // what most tests wait for.
        app().temp_data.set(temp::featureThankYouPage, false);
        store->openingHours = aroundTheClock();
        app().stores.setList({store});
        // Status 0 is an order that needs no further step. Tests that want a payment replace it
        // with status 100.
        order.answer({{"objectId", "o1"}, {"orderId", "1234"}, {"status", 0}});
        // Unless a test holds them, the menu and its categories cannot be read, and the basket goes as it stands.
        backend.query("Product").refuse(FakeBackend::scriptFailed);
        backend.query("Category").refuse(FakeBackend::scriptFailed);
    }

    // Address and location are stored under two keys, so they are set together; a change to one
    // alone would leave the other describing a different place.
    void setAddress(const DeliveryAddress& address)
    {
        app().temp_data.set(temp::primaryDeliveryAddress, address);
        app().temp_data.set(temp::primaryDeliveryLocation, address.location());
    }

    // Passing through home and the store gives the checkout a real history to go back to. The
    // usual sum is 30 + 8 = 38 zł. A basket that holds just a promotion or a free delivery row
    // still gets the pizza, and the tests that add such a row beforehand depend on it.
    void openCheckout()
    {
        if (app().store_basket.isBasketEmpty())
            app().store_basket.addItem({.objectId = "pizza", .name = "Margherita", .price = 30});
        open("home");
        openFrom("store", "checkout", CheckoutParams{store->objectId});
    }

    /// The store takes orders planned for up to three days of a schedule that starts tomorrow at noon.
    void offerThreeDays()
    {
        // The assignment replaces the whole set of kinds, so ordering as soon as possible is no
        // longer offered and a date is needed.
        store->completionType = {.schedule = true};
        backend.query("OrderSchedule")
            .answer(json::array({{{"objectId", "week"},
                                  {"completionTime", noon + day},
                                  {"repeatInformation", {{"minimum", 1}, {"maximum", 3}}}}}));
    }

    // The first text finds the row by what it shows now, so it changes with the previous choice.
    // The waits let the picker open before the option is tapped, and close before the test goes
    // on.
    void choose(std::string_view row, std::string_view option)
    {
        phone.scrollAndTap(row);
        phone.wait(600ms);
        phone.tap(option);
        phone.wait(600ms);
    }

    // Types into the editor behind a row and saves it. The text has to be saved with "Zapisz"; a
    // refused entry, such as a short phone number, leaves an alert for the caller to answer.
    void enter(std::string_view row, std::string_view text)
    {
        phone.scrollAndTap(row);
        phone.wait(600ms);
        phone.insertText(text);
        phone.tap("Zapisz");
        phone.wait(600ms);
    }

    // Sends the order without waiting for the countdown. The word "anuluj" belongs to the
    // confirmation, so expecting it first makes sure that the second tap meets the confirmation;
    // "zamów" alone is also part of the label of the checkout's own button.
    void confirm()
    {
        phone.tap("zamów: ");
        phone.expect("anuluj");
        phone.tap("zamów");
        phone.wait(50ms);
    }

    // Online becomes the method without being picked, because it comes first among those offered.
    // Deletion is given an answer up front, since an unpaid order is deleted without another step
    // by the customer.
    void startPayment()
    {
        store->paymentMethod.online = true;
        order.answer({{"objectId", "o1"}, {"orderId", "1234"}, {"status", 100}});
        deletion.answer();
        openCheckout();
        confirm();
    }

    // Set `status` before calling this: what happens after the return depends on what the backend
    // says of the order, not on the success page. The back key is pressed to show that it does not
    // close the payment. A failed assertion here leaves just this helper, and the calling test
    // runs on.
    void payAndReturn()
    {
        backend.function("getPaymentUrl").answer({{"status", 200}, {"message", "https://pay.example.com/o1"}});
        startPayment();
        phone.pressBack();
        ASSERT_TRUE(app().online_payments.isOpen());
        device.web().navigate("https://pay.example.com/fuvo_success");
    }

    bool hasBasket() { return !app().store_basket.isBasketEmpty(); }

    /// A way to a completion picker, with the completion kinds that the store offers for it.
    struct PickerRoad {
        const char* name;
        decltype(Store::completionType) offered;
        std::function<void()> pick;
    };

    PickerRoad todaysPicker()
    {
        return {"today", {.asap = true, .today = true}, [this] { choose("Jak najszybciej", "Zaplanuj na dziś"); }};
    }

    /// Opens the checkout and the picker of each road in turn, then checks what the customer finds.
    void pickEach(const std::vector<PickerRoad>& roads, const std::function<void()>& check)
    {
        // The offered kinds are set before the checkout opens, as the picker's starting row
        // depends on them. The check runs once for each road, with the road's name in the trace.
        for (const PickerRoad& road : roads) {
            SCOPED_TRACE(road.name);
            store->completionType = road.offered;
            openCheckout();
            road.pick();
            check();
        }
    }

    // A code with one use left that lasts a day from the current test time. On the 30 zł pizza it
    // takes off 3, so a delivery falls from 38 to 35. Give a `minimum` above the goods for a code
    // that is listed but cannot be used yet.
    PromoCodeRedeemed tenPercentOff(const std::string& name, double minimum = 0)
    {
        return {.objectId = name,
                .stock = 1,
                .parent = {.name = name,
                           .code = name,
                           .minimumOrderValue = minimum,
                           .expirationDate = device.clock().now() + 24h,
                           .targetType = PromoCodeTarget::store,
                           .target = "bella",
                           .deliveryType = DeliveryScope::all,
                           .discountTarget = DiscountTarget::order,
                           .discountType = DiscountType::percent,
                           .value = 0.1}};
    }

    // The pointer is constant but the store is not. Tests change it in place and the app sees the
    // change at once, which is how a store closes or withdraws an option while the checkout is
    // open.
    const StorePtr store = std::make_shared<Store>(Store{.objectId = "bella",
                                                         .name = "Bella",
                                                         .location = GeoPoint{50.061, 19.94},
                                                         .isOpen = true,
                                                         .deliveryType = {.delivery = true, .collect = true},
                                                         .completionType = {.asap = true},
                                                         .paymentMethod = {.cash = true},
                                                         .deliveryInformation = {.price = 8}});
    /// The pizza that `openCheckout` puts into the basket, as the menu serves it.
    const json margherita{{"objectId", "pizza"}, {"name", "Margherita"}, {"price", 30}};
    // These handles fix the answers for later requests and keep counting them, so a count covers
    // all the checkouts opened in one test.
    Endpoint order = backend.function("order");
    Endpoint deletion = backend.function("deleteOrder");
    Endpoint status = backend.read("Order", "o1");
};

// After 5.2 seconds nothing has been sent and after 5.5 the order is there. The further ten
// seconds would reveal a countdown that fires twice. The history keeps neither the store nor the
// checkout, so the back key cannot lead to a form whose order is already placed.
TEST_F(CheckoutTest, TheCountdownPlacesOneOrderAndLeavesNoWayBack)
{
    openCheckout();
    phone.expect("Adres dostawy:\nDługa 5 / 2, Kraków\n\nTel. 48600100200");
    phone.tap("zamów: 38 zł");
    phone.wait(5200ms);
    EXPECT_EQ(order.count(), 0);
    phone.wait(300ms);
    phone.expect("Zamówione!");
    expectScene("orders");
    phone.wait(10s);

    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(order.lastBody()["paymentMethod"], "cash");
    EXPECT_EQ(order.lastBody()["deliveryInformation"]["delivery_duration"], 300);
    EXPECT_TRUE(standInParams<OrdersParams>()->refresh);
    EXPECT_THAT(app().history(), ElementsAre("home", "orders"));
    EXPECT_FALSE(hasBasket());
}

// The back key comes at 5.1 seconds, as late as the countdown allows. The long wait afterwards
// proves that the timers of both confirmations are gone, not merely hidden.
TEST_F(CheckoutTest, TheConfirmationIsCancelledByItsButtonAndByTheBackKey)
{
    openCheckout();
    phone.tap("zamów: ");
    phone.tap("anuluj");
    phone.tap("zamów: ");
    phone.wait(5100ms);
    phone.pressBack();
    phone.wait(10s);
    EXPECT_EQ(order.count(), 0);
    EXPECT_EQ(currentScene(), "checkout");
}

// The countdown must end with the scene. Were it left running, it would send an order from a
// checkout that the customer has already left.
TEST_F(CheckoutTest, TheConfirmationGoesWithTheCheckout)
{
    openCheckout();
    phone.tap("zamów: ");
    open("orders");
    EXPECT_FALSE(phone.shows("Zamawiam..."));
    phone.wait(10s);
    EXPECT_EQ(order.count(), 0);
}

TEST_F(CheckoutTest, NothingCanBeOrderedOrLeftWhileTheOrderIsOnItsWay)
{
    // With the answer held back, the request stays under way for the rest of the test. The tap
    // goes to the button's position, and neither it nor the back key may have an effect, so there
    // is still one order.
    order.hold();
    openCheckout();
    confirm();
    phone.tapAt(phone.find("zamów: ")->center());
    phone.pressBack();
    phone.wait(10s);
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(currentScene(), "checkout");
}

// The order of the cases counts. After "delivery_not_available" the store no longer delivers and
// the next case is left with collection; "store_is_closed" comes last because a closed store is
// sent no order at all. Where the customer is returned to the store the basket is emptied, and
// openCheckout fills it again.
TEST_F(CheckoutTest, EveryRefusalIsToldAndUnlocksTheScreen)
{
    struct Case {
        std::string name;
        std::string text;
        bool returnsToStore;
    };
    const Case cases[]{
        {"too_many_orders", "Masz zbyt wiele aktywnych zmówień", false},
        {"minimum_order_not_met", failureToast(), false},
        {"product_not_available", "jeden z produktów już nie jest dostępny", true},
        {"delivery_not_available", "Brak kuriera", true},
        {"store_is_closed", "Lokal zamknięty", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        order.refuse(FakeBackend::scriptFailed, each.name);
        openCheckout();
        confirm();
        phone.expect(each.text);
        // A refusal with a message of its own must not bring the general failure message as well.
        // The minimum order case has just the general one, so it is left out of this check.
        if (each.text != failureToast()) {
            EXPECT_THAT(phone.texts(), Not(Contains(HasSubstr(failureToast()))));
        }
        if (each.returnsToStore)
            phone.answerAlert("ok");
        phone.wait(5s);
        EXPECT_EQ(currentScene(), each.returnsToStore ? "store" : "checkout");
        EXPECT_EQ(hasBasket(), !each.returnsToStore);
        EXPECT_TRUE(app().isInputFree());
    }
    EXPECT_FALSE(store->deliveryType.delivery);
    EXPECT_FALSE(store->isOpen);
}

// Codes 107 and 209 are told by the request layer, so the checkout must stay silent about them.
// 209 comes last because it leads to the splash scene, where the test ends.
TEST_F(CheckoutTest, ARefusalThatTheApiLayerToldIsToldOnce)
{
    standIn("splash");
    const std::pair<int, std::string> cases[]{{107, "Niedozwolone zapytanie"},
                                              {209, app().strings.getKey("message_nodata_title")}};
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        order.refuse(code, "refused");
        openCheckout();
        confirm();
        phone.expect(text);
        EXPECT_THAT(phone.texts(), Not(Contains(HasSubstr(failureToast()))));
        phone.wait(5s);
    }
    expectScene("splash");
}

// While an answer is missing the order may exist, so a repeated attempt must carry the same id for
// the two to be known as one. The lookup answers with an empty list throughout, which leaves the
// doubt in place. The id is kept per store and outlives the checkout scene.
TEST_F(CheckoutTest, AnOrderKeepsItsIdUntilAnAnswerComes)
{
    backend.query("Order").answer(json::array());
    const auto sentId = [this] { return order.lastBody()["order_request_id"].get<std::string>(); };

    order.failTransport();
    openCheckout();
    confirm();
    phone.answerAlert("ok");
    const std::string first = sentId();
    EXPECT_FALSE(first.empty());
    // Another store's order is another order.
    const StorePtr other = std::make_shared<Store>(*store);
    other->objectId = "other";
    app().stores.setList({store, other});
    open("home");
    openFrom("store", "checkout", CheckoutParams{other->objectId});
    confirm();
    phone.answerAlert("ok");
    EXPECT_NE(sentId(), first);
    // Again from a checkout built anew.
    openCheckout();
    confirm();
    phone.answerAlert("ok");
    EXPECT_EQ(sentId(), first);

    // A refusal is an answer: nothing was placed, and the next confirmation is another order.
    order.refuse(FakeBackend::scriptFailed, "promo_code_not_available");
    confirm();
    phone.answerAlert("ok");
    // The refused request itself still went out with the first id. It is the refusal that ends the
    // id's life, so the next confirmation is the first to carry a new one.
    EXPECT_EQ(sentId(), first);
    order.answer({{"objectId", "o1"}, {"orderId", "1234"}, {"status", 0}});
    confirm();
    const std::string second = sentId();
    EXPECT_NE(second, first);
    expectScene("orders");

    openCheckout();
    confirm();
    expectScene("orders");
    // The six are the lost one, the other store's, the repeat, the refused one and two that were
    // placed. Three different ids among first, second and last show that a placed order ends its
    // id too.
    EXPECT_EQ(order.count(), 6);
    EXPECT_THAT((std::set{first, second, sentId()}), testing::SizeIs(3));
}

// The id belongs to the basket's life and not to its contents. Adding a dish keeps it, whereas
// emptying the basket and adding the same pizza again gives a new one.
TEST_F(CheckoutTest, ABasketFilledAnewAfterALostAnswerIsAnotherOrder)
{
    backend.query("Order").answer(json::array());
    order.failTransport();
    openCheckout();
    confirm();
    phone.answerAlert("ok");
    const json first = order.lastBody()["order_request_id"];

    // The basket that went, with a dish more, may be that order already.
    app().store_basket.addItem({.objectId = "cola", .name = "Cola", .price = 6});
    openCheckout();
    confirm();
    phone.answerAlert("ok");
    EXPECT_EQ(order.lastBody()["order_request_id"], first);

    // Left with its basket emptied, as the store page does, and ordered again with the same dish.
    app().store_basket.clearBasket();
    openCheckout();
    confirm();
    phone.answerAlert("ok");
    EXPECT_NE(order.lastBody()["order_request_id"], first);
}

// After a lost answer the app asks for the order by its request id, and input stays locked until
// that lookup ends. An empty list means that the doubt remains: the customer is told, and keeps
// the basket. An order that is found is treated as if it had been the answer.
TEST_F(CheckoutTest, ALostAnswerIsLookedForByTheOrdersIdBeforeTheCustomerCanOrderAgain)
{
    const Endpoint lookup = backend.query("Order");
    order.failTransport();
    lookup.hold();
    openCheckout();
    confirm();
    EXPECT_EQ(lookup.lastWhere(), (json{{"orderRequestId", order.lastBody()["order_request_id"]}}));
    EXPECT_FALSE(app().isInputFree());

    lookup.release(json::array());
    phone.expect("zamówienie mogło zostać złożone");
    phone.answerAlert("ok");
    EXPECT_TRUE(hasBasket());
    EXPECT_TRUE(app().isInputFree());

    // The order that was placed takes the place of its lost answer.
    lookup.answer(json::array({{{"objectId", "o1"}, {"orderId", "1234"}, {"status", 0}}}));
    confirm();
    phone.expect("Zamówione!");
    expectScene("orders");
    EXPECT_FALSE(hasBasket());
    // Both confirmations reached the backend; the second lost its answer too, and the lookup alone
    // told that it was placed.
    EXPECT_EQ(order.count(), 2);
}

// An order found by the lookup takes the same road as one answered directly. Status 100 still
// awaits payment, so the payment page must open.
TEST_F(CheckoutTest, AnOnlineOrderFoundAfterALostAnswerIsPaidFor)
{
    backend.function("getPaymentUrl").answer({{"status", 200}, {"message", "https://pay.example.com/o1"}});
    backend.query("Order").answer(json::array({{{"objectId", "o1"}, {"orderId", "1234"}, {"status", 100}}}));
    store->paymentMethod.online = true;
    order.failTransport();
    openCheckout();
    confirm();
    phone.wait(1s);
    EXPECT_TRUE(app().online_payments.isOpen());
}

TEST_F(CheckoutTest, AStoreThatClosesDuringTheCountdownGetsNoOrder)
{
    openCheckout();
    phone.tap("zamów: ");
    // The store closes after the confirmation has opened. Its state has to be looked at again
    // before sending; the check made at the tap would let the order through.
    store->isOpen = false;
    phone.expect("Lokal zamknięty");
    phone.answerAlert("ok");
    expectScene("store");
    EXPECT_EQ(order.count(), 0);
}

// Reaching the success page proves nothing by itself. The app waits about seven seconds before it
// reads the order, keeps the activity indicator on meanwhile, and gives up the basket only when
// the status is 0.
TEST_F(CheckoutTest, APaymentIsBelievedOnlyOnceTheBackendConfirmsIt)
{
    status.answer({{"objectId", "o1"}, {"status", 0}});
    payAndReturn();
    phone.wait(6900ms);
    // At 6.9 seconds the status has not been read, so everything below depends on the scene check
    // letting time run on.
    EXPECT_EQ(status.count(), 0);
    EXPECT_TRUE(app().platform.systemUi.isActivityIndicatorShown());
    expectScene("orders");
    EXPECT_FALSE(hasBasket());
    EXPECT_FALSE(app().platform.systemUi.isActivityIndicatorShown());
}

// The success page was reached, yet status 100 says that nothing was paid. Deletion, message and
// move to the order list must all happen from home too, so this work cannot depend on the checkout
// scene being alive. The basket stays for another try.
TEST_F(CheckoutTest, AnUnpaidOrderIsDeletedEvenWhenTheCheckoutHasGone)
{
    status.answer({{"objectId", "o1"}, {"status", 100}});
    payAndReturn();
    open("home");
    phone.expect("Płatność została przerwana");
    expectScene("orders");
    EXPECT_EQ(deletion.lastBody()["orderObjectId"], "o1");
    EXPECT_TRUE(hasBasket());
}

// Without an address for the payment page the order can never be paid, so it is deleted instead of
// being left open. The customer still ends on the order list with a full basket.
TEST_F(CheckoutTest, AnOrderWithoutAPaymentPageIsDeleted)
{
    backend.function("getPaymentUrl").failTransport();
    startPayment();
    phone.expect("Płatność została przerwana");
    expectScene("orders");
    EXPECT_EQ(deletion.count(), 1);
    EXPECT_TRUE(hasBasket());
}

// The payment page fails and then the deletion is refused as well. One attempt is made and no
// more, and after the alert the customer must have everything back: scene, basket, free input and
// no activity indicator.
TEST_F(CheckoutTest, AnUndeletedOrderLeavesTheCustomerFreeOnTheCheckout)
{
    store->paymentMethod.online = true;
    order.answer({{"objectId", "o1"}, {"orderId", "1234"}, {"status", 100}});
    backend.function("getPaymentUrl").failTransport();
    deletion.refuse(FakeBackend::scriptFailed);
    openCheckout();
    confirm();
    phone.answerAlert("ok");
    phone.wait(10s);
    EXPECT_EQ(deletion.count(), 1);
    EXPECT_EQ(currentScene(), "checkout");
    EXPECT_TRUE(hasBasket());
    EXPECT_TRUE(app().isInputFree());
    EXPECT_FALSE(app().platform.systemUi.isActivityIndicatorShown());
}

// The fixture's default answer has status 0, so although "online" is chosen and sent, there is
// nothing to pay. It is the status of the placed order that decides on the payment page, not the
// chosen method.
TEST_F(CheckoutTest, AnOnlineOrderThatAwaitsNoPaymentOpensNoPaymentPage)
{
    store->paymentMethod.online = true;
    const Endpoint paymentPage = backend.function("getPaymentUrl");
    openCheckout();
    confirm();
    phone.expect("Zamówione!");
    expectScene("orders");
    EXPECT_EQ(order.lastBody()["paymentMethod"], "online");
    EXPECT_EQ(paymentPage.count(), 0);
    EXPECT_FALSE(hasBasket());
}

TEST_F(CheckoutTest, ACancelledOrderIsNotThankedFor)
{
    // The thank-you page is switched on here, so ending on the order list shows that status 5
    // passed it by. Such an order needs no deletion, and the basket is kept.
    app().temp_data.set(temp::featureThankYouPage, true);
    status.answer({{"objectId", "o1"}, {"status", 5}});
    payAndReturn();
    expectScene("orders");
    EXPECT_EQ(deletion.count(), 0);
    EXPECT_TRUE(hasBasket());
}

// A failed read says neither paid nor unpaid. The order is therefore not deleted, as it may have
// been paid for, and the customer is sent to the list to see for themselves.
TEST_F(CheckoutTest, AnUnreadableStatusLeadsToTheOrderList)
{
    status.failTransport();
    payAndReturn();
    phone.expect("Coś poszło nie tak, sprawdź status zamówienia");
    phone.answerAlert("ok");
    expectScene("orders");
    EXPECT_EQ(deletion.count(), 0);
    EXPECT_THAT(app().history(), ElementsAre("home", "orders"));
}

// Answer 101, object not found, means that the order has already been removed, unlike a failed
// read, which leaves it in doubt. Nothing is left to delete, and the customer stays on the
// checkout. The codes are read a second time, and the next confirmation places a new order.
TEST_F(CheckoutTest, AnOrderRemovedForItsPassedPaymentTimeKeepsTheBasketForOrderingAgain)
{
    const Endpoint codes = backend.query("PromoCodeRedeemed");
    codes.answer(json::array());
    status.refuse(101, "Object not found.");
    payAndReturn();
    phone.expect("Czas na płatność minął");
    EXPECT_THAT(phone.alertTexts(),
                ElementsAre("Czas na płatność minął",
                            "Zamówienie nie zostało złożone i nic nie zostało pobrane. Twój koszyk czeka, możesz "
                            "zamówić ponownie.",
                            "ok"));
    phone.answerAlert("ok");
    EXPECT_EQ(currentScene(), "checkout");
    EXPECT_TRUE(hasBasket());
    EXPECT_EQ(deletion.count(), 0);
    EXPECT_EQ(codes.count(), 2) << "the backend gave the code back";
    EXPECT_FALSE(app().platform.systemUi.isActivityIndicatorShown());
    order.answer({{"objectId", "o2"}, {"orderId", "1235"}, {"status", 0}});
    confirm();
    EXPECT_EQ(order.count(), 2);
    expectScene("orders");
}

TEST_F(CheckoutTest, ContactDataAreSavedButCompanyDataTravelOnlyWithAnInvoice)
{
    const Endpoint saving = backend.function("setUserPrimaryDeliveryAddress");
    app().temp_data.set(temp::deviceObjectId, "phone");
    backend.update("Device").answer();
    // The refusals keep the checkout open, so that one test can confirm twice and compare the two
    // bodies.
    order.refuse(FakeBackend::scriptFailed);
    openCheckout();
    choose("Dostawa", "Odbiór na miejscu");
    phone.scrollAndTap("FAKTURĘ");
    enter("Twoje dane firmowe", "Firma, NIP 1");
    enter("Dodaj komentarz", "Bez cebuli");
    phone.expect("Bez cebuli");
    // A number that is too short is rejected before saving. Nine digits are accepted and given the
    // prefix 48, and the saved address holds that longer form.
    enter("Tel. ", "12345");
    phone.expect("za krótki");
    phone.answerAlert("ok");
    enter("Tel. ", "700800900");
    phone.expect("tel. 48700800900");
    EXPECT_EQ(saving.lastBody()["address"]["phone_number"], "48700800900");
    // Either a missing key or an empty text passes. The company data were typed before this save,
    // so their absence shows that they are held back from the stored address. Once the invoice
    // switch is off they are missing from the order as well.
    EXPECT_EQ(saving.lastBody()["address"].value("business_information", ""), "");

    confirm();
    EXPECT_EQ(order.lastBody()["customerInfo"]["business_information"], "Firma, NIP 1");
    EXPECT_EQ(order.lastBody()["messageFromCustomer"][0]["message"], "Bez cebuli");
    phone.scrollAndTap("FAKTURĘ");
    confirm();
    EXPECT_EQ(order.lastBody()["customerInfo"].value("business_information", ""), "");
}

// The method and kind picked by hand survive a visit to the codes and are sent with the order. In
// the second half the store offers neither cash nor tables any more, so the checkout falls back on
// what is left: collection and online payment.
TEST_F(CheckoutTest, TheKindAndThePaymentAreRememberedWhileTheStoreOffersThem)
{
    store->deliveryType.sitin = true;
    store->paymentMethod.card = true;
    openCheckout();
    choose("Kartą", "Gotówką");
    phone.scrollAndTap("Dodaj KOD");
    expectScene("promo_codes");
    app().goBack();
    expectScene("checkout");
    phone.expect("Gotówką");
    choose("Dostawa", "Do stolika");
    phone.expect("zamów: 30 zł");
    confirm();
    EXPECT_EQ(order.lastBody()["deliveryType"], "sitin");
    expectScene("orders");

    store->deliveryType = {.collect = true};
    store->paymentMethod = {.online = true};
    openCheckout();
    phone.expect("Odbiór na miejscu");
    phone.expect("BLIK");
}

// Both ways out are tried, because the form must be stored before either scene and restored after
// it. Time, declined code, invoice data and comment come back with no alert, since none of them
// has become invalid meanwhile.
TEST_F(CheckoutTest, WhatTheCustomerChoseComesBackFromTheAddressAndTheCodes)
{
    store->completionType = {.asap = true, .today = true};
    backend.function("getAvailableDeliveryTimesForScheduledOrder").answer(json::array({noon + 6 * hour}));
    app().promo_codes.set({tenPercentOff("witaj")});
    openCheckout();
    choose("Jak najszybciej", "Zaplanuj na dziś");
    phone.tap("Dzisiaj | 18:00");
    choose("Aktywny KOD", "Brak");
    phone.scrollAndTap("FAKTURĘ");
    enter("Twoje dane firmowe", "Firma, NIP 1");
    enter("Dodaj komentarz", "Bez cebuli");
    for (const char* away : {"Dodaj KOD", "Adres dostawy"}) {
        phone.scrollAndTap(away);
        settle();
        app().goBack();
        expectScene("checkout");
    }
    phone.expect("zamówienie zaplanowane na: \nDzisiaj | 18:00");
    phone.expect("Aktywny KOD promocyjny\nBrak");
    phone.expect("Firma, NIP 1");
    phone.expect("Bez cebuli");
    EXPECT_THAT(phone.alertTexts(), testing::IsEmpty());
    confirm();
    const json& sent = order.lastBody();
    EXPECT_EQ(sent["completionTime"], noon + 6 * hour);
    // The pickup time lies 300 seconds before the completion time, the delivery duration sent with
    // the order. A declined code goes out as an empty id.
    EXPECT_EQ(sent["deliveryInformation"]["pickup_time"], noon + 6 * hour - 300);
    EXPECT_EQ(sent["promo_code_object_id"], "");
    EXPECT_EQ(sent["customerInfo"]["business_information"], "Firma, NIP 1");
}

// The first save fails, so the typed phone and name live on in the form alone and must survive the
// trip to the codes.
TEST_F(CheckoutTest, APhoneOrNameTypedHereStaysUntilTheAddressScreenSavesAnother)
{
    backend.function("setUserPrimaryDeliveryAddress").failTransport();
    openCheckout();
    choose("Dostawa", "Odbiór na miejscu");
    enter("Tel. ", "700800900");
    enter("Imię: Ola", "Ola Nowak");
    phone.scrollAndTap("Dodaj KOD");
    settle();
    app().goBack();
    expectScene("checkout");
    phone.expect("Tel. 48700800900");
    phone.expect("Imię: Ola Nowak");

    phone.scrollAndTap("Dodaj KOD");
    settle();
    // A copy of the stored address with just the name changed. On the return the new name wins,
    // while the typed phone stays: the two fields are compared separately, and a change to one
    // does not reset the other.
    DeliveryAddress saved = app().temp_data.get(temp::primaryDeliveryAddress);
    saved.user_name = "Aleksandra";
    app().temp_data.set(temp::primaryDeliveryAddress, saved);
    app().goBack();
    expectScene("checkout");
    phone.expect("Tel. 48700800900");
    phone.expect("Imię: Aleksandra");
}

TEST_F(CheckoutTest, ATimeThatHasPassedOrACodeThatWasUsedMeanwhileIsDroppedAndSaid)
{
    store->completionType = {.asap = true, .today = true};
    backend.function("getAvailableDeliveryTimesForScheduledOrder").answer(json::array({noon + hour}));
    app().promo_codes.set({tenPercentOff("witaj")});
    openCheckout();
    choose("Jak najszybciej", "Zaplanuj na dziś");
    phone.tap("Dzisiaj | 13:00");
    phone.wait(600ms);
    phone.expect("zamów: 35 zł");
    phone.scrollAndTap("Dodaj KOD");
    settle();
    // The clock jumps past 13:00 while the checkout is away, and the code comes back with no use
    // left. Both are found on the return, each with its own alert, the time first.
    device.clock().set(device.clock().now() + 61min);
    PromoCodeRedeemed used = tenPercentOff("witaj");
    used.stock = 0;
    app().promo_codes.set({used});
    app().goBack();
    expectScene("checkout");

    phone.expect("Wybrany termin już minął");
    phone.answerAlert("ok");
    phone.expect("Wybrany KOD promocyjny nie jest już dostępny.");
    phone.answerAlert("ok");
    // The kind stays on today without a time, so the next order asks for a date. The sum returns
    // to 38 because the 3 zł discount has gone with the code.
    phone.expect("Zaplanuj na dziś");
    phone.expect("zamów: 38 zł");
    phone.tap("zamów: 38 zł");
    phone.expect("Wymagany jest wybranie daty");
}

// The time itself is still hours ahead; it is the kind that the store has withdrawn. The form
// falls back to ordering as soon as possible, which is sent as completion time 0.
TEST_F(CheckoutTest, ATimeThatTheStoreNoLongerOffersToPlanIsSaidToBeGone)
{
    store->completionType = {.asap = true, .today = true};
    backend.function("getAvailableDeliveryTimesForScheduledOrder").answer(json::array({noon + 6 * hour}));
    openCheckout();
    choose("Jak najszybciej", "Zaplanuj na dziś");
    phone.tap("Dzisiaj | 18:00");
    phone.scrollAndTap("Dodaj KOD");
    settle();
    store->completionType = {.asap = true};
    app().goBack();
    expectScene("checkout");

    EXPECT_THAT(phone.alertTexts(), ElementsAre("Uwaga", "Wybrany termin nie jest już dostępny.", "ok"));
    phone.answerAlert("ok");
    confirm();
    EXPECT_EQ(order.lastBody()["completionTime"], 0);
}

// The form kept for a return from the codes must not leak into a checkout opened anew from the
// store, so the invoice switched on before has to be off again.
TEST_F(CheckoutTest, ACheckoutOpenedFromTheStoreStartsAfresh)
{
    store->paymentMethod.card = true;
    openCheckout();
    phone.scrollAndTap("FAKTURĘ");
    phone.scrollAndTap("Dodaj KOD");
    settle();
    openFrom("store", "checkout", CheckoutParams{store->objectId});
    phone.expectNo("Twoje dane firmowe");
}

TEST_F(CheckoutTest, ACodeIsChosenByItselfUntilItIsDeclined)
{
    // The first code needs goods worth 100 and is passed over, so the second is taken by itself:
    // 38 - 3 = 35.
    app().promo_codes.set({tenPercentOff("wielki", 100), tenPercentOff("witaj")});
    openCheckout();
    phone.expect("WITAJ\nwartość zniżki: 10%");
    phone.expect("zamów: 35 zł");
    // Tapping the unusable code changes nothing and leaves the picker open, which is why "Brak"
    // can be tapped straight afterwards.
    choose("Aktywny KOD", "wielki");
    phone.tap("Brak");
    phone.wait(600ms);
    phone.expect("zamów: 38 zł");
    // Changing the kind starts the choice of code again, so the declined code returns: 30 - 3 =
    // 27.
    choose("Dostawa", "Odbiór na miejscu");
    phone.expect("zamów: 27 zł");
    confirm();
    EXPECT_EQ(order.lastBody()["promo_code_object_id"], "witaj");
}

// The checkout does not wait for the codes: it shows 38 first and 35 once they arrive. In the
// second half the read fails, and the stored code must still apply, with no failure message.
TEST_F(CheckoutTest, TheCodesAreReadAsTheCheckoutOpensEvenWhenNoneAreStored)
{
    // The backend has given back the code of an order left in doubt, which the phone no longer holds.
    const Endpoint codes = backend.query("PromoCodeRedeemed");
    openCheckout();
    phone.expect("zamów: 38 zł");
    codes.release(json::array({{{"objectId", "witaj"},
                                {"stock", 1},
                                {"parent",
                                 {{"name", "witaj"},
                                  {"code", "witaj"},
                                  {"expirationDate", noon + day},
                                  {"targetType", "all"},
                                  {"deliveryType", "all"},
                                  {"discountTarget", "order"},
                                  {"discountType", "percent"},
                                  {"value", 0.1}}}}}));
    phone.expect("WITAJ\nwartość zniżki: 10%");
    phone.expect("zamów: 35 zł");

    // Without an answer the checkout goes on with the codes that it has.
    codes.failTransport();
    openCheckout();
    settle();
    EXPECT_EQ(codes.count(), 2u);
    EXPECT_THAT(phone.texts(), Not(Contains(HasSubstr(failureToast()))));
    confirm();
    EXPECT_EQ(order.lastBody()["promo_code_object_id"], "witaj");
}

// A redraw of the form would lose the row under the finger and with it the press. Releasing after
// the answer must therefore still open the options, which shows that an unchanged list leaves the
// form alone.
TEST_F(CheckoutTest, AnAnswerOfTheCodesThatChangesNothingLeavesAPressHeldOnARow)
{
    const Endpoint codes = backend.query("PromoCodeRedeemed");
    openCheckout();
    phone.press("Dostawa");
    codes.release(json::array());
    phone.wait(100ms);
    phone.release();
    phone.expect("Dostępne opcje");
}

// The basket is made long enough for the form to scroll. Each row is touched on its title and on
// its switch while the form still moves; that touch may stop the movement but must not count as a
// tap.
TEST_F(CheckoutTest, ATouchThatStopsTheFormsFlingTurnsNothingOnAndAsksNothing)
{
    const Endpoint regulations = backend.read("CustomData", "mivsXKYXEG");
    for (int dish = 1; dish <= 12; ++dish)
        app().store_basket.addItem(
            {.objectId = std::to_string(dish), .name = "Danie " + std::to_string(dish), .price = 10});
    const double width = ui().screen.contentWidth;
    const double height = ui().screen.contentHeight;
    for (const char* row : {"CHCESZ OTRZYMAĆ FAKTURĘ?", "AKCEPTUJĘ REGULAMIN"}) {
        for (const double across : {0.2, 0.9}) {
            SCOPED_TRACE(std::string{row} + (across < 0.5 ? ", its title" : ", its switch"));
            openCheckout();
            // Thrown towards the ordered dishes, so that it is still coasting when the finger lands on the row.
            phone.drag({width / 2, height * 0.8}, {width / 2, height * 0.65}, 50ms);
            phone.wait(30ms);
            // The row is looked up at the moment of the tap, because it has moved since the drag.
            // A position taken earlier would miss it.
            phone.tapAt({width * across, phone.find(row).value().center().y});
            phone.wait(1s);
            EXPECT_FALSE(phone.shows("Twoje dane firmowe"));
            EXPECT_EQ(regulations.count(), 0);
            EXPECT_TRUE(phone.alertTexts().empty());
        }
    }
}

// A store can take its menu from another one, named by `stock_source`. The query has to use that
// id, and the free delivery row found there turns 38 into 30.
TEST_F(CheckoutTest, FreeDeliveryIsReadFromTheMenuThatTheStoreShows)
{
    backend.query("Product").hold();
    store->misc.stock_source = "mother";
    openCheckout();
    EXPECT_EQ(backend.query("Product").lastWhere()["storeObjectId"], "mother");
    backend.query("Product").release(json::array({margherita, {{"objectId", "free"}, {"tag", "free_delivery"}}}));
    phone.expect("zamów: 30 zł");
}

// The availability times name no weekday, so the offer is never open. Being on the menu is not
// enough to make the delivery free.
TEST_F(CheckoutTest, FreeDeliveryOutsideItsHoursIsNotPromised)
{
    backend.query("Product").hold();
    openCheckout();
    backend.query("Product").release(json::array(
        {margherita,
         {{"objectId", "free"}, {"tag", "free_delivery"}, {"availabilityTimes", {{"objectId", "never"}}}}}));
    phone.expect("zamów: 38 zł");
}

// Two leftovers could keep the delivery free: the flag on the store list and the automatic row in
// the basket. The fresh menu has to overrule both, as well as a cached copy whose offer has no
// time limits, and the row must leave the basket.
TEST_F(CheckoutTest, AFreeDeliveryWhoseOfferHasEndedSinceTheStorePageIsCharged)
{
    backend.query("Product").hold();
    const json menu = json::array(
        {margherita, {{"objectId", "free"}, {"tag", "free_delivery"}, {"availabilityTimes", {{"objectId", "never"}}}}});
    for (const bool isCached : {false, true}) {
        SCOPED_TRACE(isCached ? "the store page's copy still offers it" : "no copy of the menu");
        app().stores.setFreeDelivery(store->objectId, true);
        // The store page put the offer's automatic row into the basket while it was served.
        const Product offer{.objectId = "free", .price = 0, .tag = "free_delivery"};
        app().store_basket.addItem(offer);
        if (isCached) {
            const ProductList copy{std::make_shared<Product>(JsonReader{margherita}.as<Product>()),
                                   std::make_shared<Product>(offer)};
            app().cache.set(menuCacheTag("bella"), copy, menuCacheDuration);
        }
        openCheckout();
        backend.query("Product").release(menu);
        phone.expect("zamów: 38 zł");
        phone.expect("Dostawa: 8 zł");
        EXPECT_FALSE(app().store_basket.getItem("free"));
    }
}

// The basket starts with a free delivery row that the menu no longer has. The order body must be
// built after the menu has been applied; a copy taken as the checkout opened would still send two
// rows.
TEST_F(CheckoutTest, TheOrderCarriesTheBasketAsItStandsWhenItIsSent)
{
    backend.query("Product").hold();
    app().store_basket.addItem({.objectId = "free", .price = 0, .tag = "free_delivery"});
    openCheckout();
    backend.query("Product").release(json::array({{{"objectId", "pizza"}, {"price", 30}}}));
    confirm();
    ASSERT_EQ(order.count(), 1);
    const json rows = order.lastBody()["itemObjectId"];
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["objectId"], "pizza");
}

// A tap made during the read is remembered and carried out when the menu arrives, but only if the
// customer would pay what they saw. At an unchanged 30 the confirmation runs and one order goes
// out.
TEST_F(CheckoutTest, AnOrderTappedWhileTheMenuIsReadWaitsForItAndGoesOnlyAsTheMenuLeftIt)
{
    backend.query("Product").hold();
    // A promotion of another kind takes nothing off, so the price stays when it ends.
    app().store_basket.addItem({.objectId = "two", .price = 0, .tag = "promotion", .promotionTag = "two_for_one"});
    // "zamów" is tapped, twice, before the menu answers with the pizza at `price`.
    const auto orderWhileTheMenuIsRead = [this](double price) {
        openCheckout();
        phone.expect("zamów: 38 zł");
        const platform::Point button = phone.find("zamów: 38 zł").value().center();
        phone.tapAt(button);
        phone.wait(1s);
        EXPECT_FALSE(phone.shows("anuluj")) << "nothing is confirmed before the menu is read";
        EXPECT_FALSE(phone.shows("zamów: 38 zł")) << "the button spins in place of its label";
        phone.tapAt(button);
        phone.expectNo("anuluj");
        backend.query("Product").release(json::array({{{"objectId", "pizza"}, {"price", price}}}));
        // Eight seconds cover the whole countdown, so an order that was going to be sent has been
        // sent by now.
        phone.wait(8s);
    };
    orderWhileTheMenuIsRead(30);
    ASSERT_EQ(order.count(), 1);
    EXPECT_EQ(order.lastBody()["itemObjectId"].size(), 1);

    // The second round raises the pizza to 32.5. The remembered tap is dropped, the button shows
    // 32.5 + 8 = 40.5, and a new tap is needed.
    app().store_basket.clearBasket();
    orderWhileTheMenuIsRead(32.5);
    EXPECT_EQ(order.count(), 1);
    phone.expectNo("anuluj");
    phone.expect("zamów: 40.5 zł");
    confirm();
    EXPECT_EQ(order.count(), 2);
}

TEST_F(CheckoutTest, APromotionIsTakenOffOnlyWhileTheMenuOffersItOnItsTerms)
{
    // The promotion takes 5 off, so 33 means that it holds and 38 that it is gone. With changed
    // terms it is dropped and not adjusted: a value of 3 gives 38, not 35.
    backend.query("Product").hold();
    const auto promotion = [](double value) {
        return json{{"objectId", "promo"},
                    {"name", "Rabat"},
                    {"price", 0},
                    {"tag", "promotion"},
                    {"promotionTag", "multi_item_discount"},
                    {"rule",
                     {{"delivery_type", "all"},
                      {"minimum_item_count", 1},
                      {"discount_type", "value"},
                      {"discount_value", value}}}};
    };
    const json pizza{{"objectId", "pizza"}, {"price", 30}};
    // The same terms as the offer in the basket, so that the hours are the sole reason for
    // dropping it.
    json outOfHours = promotion(5);
    outOfHours["availabilityTimes"] = {{"objectId", "never"}};
    struct Case {
        const char* name;
        json menu;
        const char* button;
    };
    const Case cases[]{
        {"still offered", json::array({pizza, promotion(5)}), "zamów: 33 zł"},
        {"ended", json::array({pizza}), "zamów: 38 zł"},
        {"changed", json::array({pizza, promotion(3)}), "zamów: 38 zł"},
        {"outside its hours now", json::array({pizza, outOfHours}), "zamów: 38 zł"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        app().store_basket.clearBasket();
        // Without this the next case could be given the menu of the one before it.
        app().api.clearCache("getProducts_storebella");
        // The store page put it into the basket as the menu offered it then.
        const json offered = promotion(5);
        app().store_basket.addItem(JsonReader{offered}.as<Product>());
        openCheckout();
        backend.query("Product").release(each.menu);
        phone.expect(each.button);
        confirm();
        const bool isOffered = each.button == std::string_view{"zamów: 33 zł"};
        // The promotion travels as a row of its own, so a dropped one must be missing from the
        // order and not just from the sum.
        EXPECT_EQ(order.lastBody()["itemObjectId"].size(), isOffered ? 2 : 1);
    }
}

// The sum is first built from the basket's own price and then from the menu's. The new price is
// written into the basket as well, so it holds beyond this checkout.
TEST_F(CheckoutTest, RowsTakeThePricesOfTheMenuThatTheCheckoutReads)
{
    backend.query("Product").hold();
    openCheckout();
    phone.expect("zamów: 38 zł");
    backend.query("Product").release(json::array({{{"objectId", "pizza"}, {"price", 32.5}}}));
    phone.expect("zamów: 40.5 zł");
    phone.expect("Zamówienie: 32.5 zł");
    EXPECT_EQ(app().store_basket.getItem("pizza")->price, 32.5);
}

// A copy in the cache must not replace the read, since prices and stock may have moved; the count
// of one proves that the backend was asked. The answer then takes the copy's place for the store
// page.
TEST_F(CheckoutTest, TheMenuIsReadAfreshAndKeptForTheStorePage)
{
    backend.query("Product").hold();
    const std::string tag = menuCacheTag("bella");
    // The store page's copy, read a minute ago.
    app().cache.set(tag, ProductList{std::make_shared<Product>(JsonReader{margherita}.as<Product>())},
                    menuCacheDuration);
    openCheckout();
    ASSERT_EQ(backend.query("Product").count(), 1);
    backend.query("Product").release(json::array({{{"objectId", "pizza"}, {"price", 32.5}}}));
    phone.expect("zamów: 40.5 zł");
    const std::shared_ptr<ProductList> kept = app().cache.get<ProductList>(tag);
    ASSERT_TRUE(kept && kept->size() == 1);
    EXPECT_EQ(kept->front()->price, 32.5);
}

// A size chosen in the store must stay the same size when the menu reorders its list, so it is
// followed by tag and not by position. When the tag is missing or switched off, the whole pizza
// goes, and just the soup is left: 12 + 8 = 20.
TEST_F(CheckoutTest, ASizeIsHeldByItsTagWhereverTheMenuPutsItAndGoesWithIt)
{
    backend.query("Product").hold();
    const json sizes = json::array(
        {{{"name", "32 cm"}, {"price", 30}, {"tag", "small"}}, {{"name", "42 cm"}, {"price", 40}, {"tag", "large"}}});
    const json soup{{"objectId", "soup"}, {"name", "Zupa"}, {"price", 12}};
    struct Case {
        const char* name;
        json sizesNow;
        const char* button;
        std::optional<int> sentSize; ///< None when the pizza went.
    };
    const Case cases[]{
        {"a size put in front of it",
         json::array({{{"name", "26 cm"}, {"price", 25}, {"tag", "mini"}},
                      sizes[0],
                      {{"name", "42 cm"}, {"price", 42}, {"tag", "large"}}}),
         "zamów: 62 zł", 2},
        {"its tag gone", json::array({sizes[0], {{"name", "42 cm"}, {"price", 40}, {"tag", "xl"}}}), "zamów: 20 zł",
         std::nullopt},
        {"switched off",
         json::array({sizes[0], {{"name", "42 cm"}, {"price", 40}, {"tag", "large"}, {"is_active", false}}}),
         "zamów: 20 zł", std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        app().store_basket.clearBasket();
        json pizza = margherita;
        pizza["modifiers"] = sizes;
        // The 2 picks the large size, the second of the two, so this call counts from one. The
        // order counts from zero: with "mini" put in front, large is at index 2, now at 42, and 42
        // + 12 + 8 = 62.
        app().store_basket.setModifier(*app().store_basket.addItem(JsonReader{pizza}.as<Product>()), 2);
        app().store_basket.addItem(JsonReader{soup}.as<Product>());
        openCheckout();
        pizza["modifiers"] = each.sizesNow;
        backend.query("Product").release(json::array({pizza, soup}));
        if (!each.sentSize) {
            EXPECT_THAT(phone.alertTexts(), ElementsAre("Uwaga", HasSubstr("nie są już dostępne"), "ok"));
            phone.answerAlert("ok");
        }
        phone.expect(each.button);
        confirm();
        const json rows = order.lastBody()["itemObjectId"];
        ASSERT_EQ(rows.size(), each.sentSize ? 2 : 1);
        if (each.sentSize) {
            EXPECT_EQ(rows[0]["modifier"], *each.sentSize);
        }
    }
}

// With two units a day, a stock of 3 lasts for one day and a stock of 4 for two. The limit has to
// come from the fresh menu, so two of the three tapped dates are taken: 2 * (60 + 8) = 136.
TEST_F(CheckoutTest, TheRepeatDaysFollowTheStockOfTheMenuThatTheCheckoutReads)
{
    backend.query("Product").hold();
    offerThreeDays();
    // Put in while the stock held for one day of two units.
    for (int unit = 0; unit < 2; ++unit)
        app().store_basket.addItem({.objectId = "pizza", .name = "Margherita", .price = 30, .stock = 3});
    openCheckout();
    json pizza = margherita;
    pizza["stock"] = 4;
    backend.query("Product").release(json::array({pizza}));
    phone.scrollAndTap("wybierz datę dostawy");
    phone.wait(600ms);
    for (const char* text : {"13-06-2024", "14-06-2024", "15-06-2024", "Wybierz"})
        phone.tap(text);
    phone.wait(600ms);
    phone.expect("zamów: 136 zł");
    confirm();
    EXPECT_EQ(order.lastBody()["repeat_information"].size(), 2u);
}

// A menu with one dish served on Wednesdays from ten to eleven, and a clock set just before or
// exactly at the end. The whole basket costs 71.5 + 8 = 79.5, and without the spaghetti 35.5 + 8 =
// 43.5. The menu is held, so a test decides when it arrives.
class ServedUntilElevenTest : public CheckoutTest {
protected:
    ServedUntilElevenTest() { backend.query("Product").hold(); }

    /// The basket of a new customer at the pizzeria, filled at 10:58 while the spaghetti was served.
    void fillBasket()
    {
        app().store_basket.clearBasket();
        device.clock().setLocal({.year = 2024, .month = 6, .day = 12, .hour = 10, .minute = 58});
        for (const json& product : menu)
            app().store_basket.addItem(JsonReader{product}.as<Product>());
    }

    // Exactly eleven, the first moment at which the dish is no longer served, so the end of its
    // window does not belong to it.
    void passEleven() { device.clock().setLocal({.year = 2024, .month = 6, .day = 12, .hour = 11, .minute = 0}); }

    const json menu = json::parse(R"([
        {"objectId": "spaghetti", "name": "Spaghetti bolognese", "price": 36,
         "availabilityTimes": {"wednesday": {"is_active": true, "start": {"hour": 10}, "stop": {"hour": 11}}}},
        {"objectId": "salad", "name": "Sałatka grecka", "price": 22.5},
        {"objectId": "tiramisu", "name": "Tiramisu", "price": 13}])");
};

// The check must run both when the menu arrives and when the order is tapped. In the second round
// the menu was fine on arrival, and the tap alone can find that the dish has gone; it then shows
// the alert instead of the confirmation.
TEST_F(ServedUntilElevenTest, ADishWhoseWindowHasClosedIsTakenOutAndTheRestIsOrdered)
{
    for (const bool isReadBeforeEleven : {false, true}) {
        SCOPED_TRACE(isReadBeforeEleven ? "read before eleven, ordered after" : "read after eleven");
        fillBasket();
        if (!isReadBeforeEleven)
            passEleven();
        openCheckout();
        backend.query("Product").release(menu);
        if (isReadBeforeEleven) {
            phone.expect("zamów: 79.5 zł");
            passEleven();
            phone.tap("zamów: 79.5 zł");
            phone.expectNo("anuluj");
        }
        EXPECT_THAT(phone.alertTexts(),
                    ElementsAre("Uwaga",
                                "Niektóre produkty z koszyka nie są już dostępne, więc zostały z niego usunięte.",
                                "ok"));
        phone.answerAlert("ok");
        phone.expect("Zamówienie: 35.5 zł");
        phone.expect("zamów: 43.5 zł");
        confirm();
        const json rows = order.lastBody()["itemObjectId"];
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0]["objectId"], "salad");
        EXPECT_EQ(rows[1]["objectId"], "tiramisu");
    }
}

// A dish can stop through its weekly window or through its expiration date, and either before the
// tap or with the confirmation already open. In all four cases nothing is sent until the customer
// has seen the smaller sum and tapped again.
TEST_F(ServedUntilElevenTest, ADishThatStopsAtElevenWhileTheCustomerOrdersIsTakenOutAndTheRestOrderedOnTheNextTap)
{
    // The same menu with the window swapped for a fixed end at eleven, so that the two limits are
    // tested apart.
    json ending = menu;
    ending[0].erase("availabilityTimes");
    const platform::Timestamp eleven = app().store_clock.fromLocal({.year = 2024, .month = 6, .day = 12, .hour = 11});
    ending[0]["expirationDate"] = eleven.time_since_epoch().count();
    struct Case {
        const char* name;
        const json& menu;
        bool isWhileConfirming;
    };
    const Case cases[]{
        {"its window closes before the tap", menu, false},
        {"its window closes while the order is confirmed", menu, true},
        {"it ends before the tap", ending, false},
        {"it ends while the order is confirmed", ending, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The count goes on from case to case, so each case measures from where it starts.
        const std::size_t ordered = order.count();
        fillBasket();
        openCheckout();
        backend.query("Product").release(each.menu);
        phone.expect("zamów: 79.5 zł");
        if (each.isWhileConfirming) {
            phone.tap("zamów: 79.5 zł");
            phone.expect("anuluj");
            passEleven();
            phone.tap("zamów");
        } else {
            passEleven();
            phone.tap("zamów: 79.5 zł");
        }
        phone.wait(50ms);
        phone.expectNo("anuluj");
        EXPECT_EQ(order.count(), ordered);
        EXPECT_THAT(phone.alertTexts(),
                    ElementsAre("Uwaga",
                                "Niektóre produkty z koszyka nie są już dostępne, więc zostały z niego usunięte.",
                                "ok"));
        phone.answerAlert("ok");
        phone.expect("zamów: 43.5 zł");
        confirm();
        ASSERT_EQ(order.count(), ordered + 1);
        const json rows = order.lastBody()["itemObjectId"];
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0]["objectId"], "salad");
        EXPECT_EQ(rows[1]["objectId"], "tiramisu");
    }
}

// The read fails, so the copy kept by the store page is the sole source of the serving hours. It
// has to be consulted again at the tap, since it had nothing to object to when the checkout opened
// at 10:58.
TEST_F(ServedUntilElevenTest, WhenTheMenuCannotBeReadAfreshTheStorePagesCopyStillTellsWhatHasClosed)
{
    fillBasket();
    ProductList copy;
    for (const json& product : menu)
        copy.push_back(std::make_shared<Product>(JsonReader{product}.as<Product>()));
    app().cache.set(menuCacheTag("bella"), copy, menuCacheDuration);
    backend.query("Product").failTransport();
    openCheckout();
    phone.expect("zamów: 79.5 zł");
    passEleven();
    phone.tap("zamów: 79.5 zł");
    phone.expectNo("anuluj");
    EXPECT_THAT(phone.alertTexts(),
                Contains("Niektóre produkty z koszyka nie są już dostępne, więc zostały z niego usunięte."));
    phone.answerAlert("ok");
    confirm();
    ASSERT_EQ(order.count(), 1);
    EXPECT_EQ(order.lastBody()["itemObjectId"].size(), 2);
}

// At 11:30 the copy is 32 minutes old and is still used. In the first round the alert must appear
// before the held menu is released; in the second the read fails. That order is needed, because
// the failure set on the endpoint would carry over to a later round.
TEST_F(ServedUntilElevenTest, TheLastCopyOfTheMenuHoweverOldHoldsTheBasketAtOnceAndWhenNoneCanBeRead)
{
    for (const bool canRead : {true, false}) {
        SCOPED_TRACE(canRead ? "while the menu is read" : "when it cannot be read");
        fillBasket();
        ProductList copy;
        for (const json& product : menu)
            copy.push_back(std::make_shared<Product>(JsonReader{product}.as<Product>()));
        app().cache.set(menuCacheTag("bella"), copy, menuCacheDuration);
        device.clock().setLocal({.year = 2024, .month = 6, .day = 12, .hour = 11, .minute = 30});
        if (!canRead)
            backend.query("Product").failTransport();
        openCheckout();
        EXPECT_THAT(phone.alertTexts(),
                    Contains("Niektóre produkty z koszyka nie są już dostępne, więc zostały z niego usunięte."));
        phone.answerAlert("ok");
        phone.expect("zamów: 43.5 zł");
        if (canRead)
            backend.query("Product").release(menu);
        confirm();
        EXPECT_EQ(order.lastBody()["itemObjectId"].size(), 2);
    }
}

// The spaghetti is missing from the answer although the clock is still before eleven. The waiting
// tap must not go on with the smaller basket: the customer first sees the alert and then confirms
// 43.5.
TEST_F(ServedUntilElevenTest, ADishThatSellsOutWhileWaitingIsTakenOutEvenWhenTheOrderIsTappedBeforeTheMenuAnswers)
{
    fillBasket();
    openCheckout();
    phone.tap("zamów: 79.5 zł");
    phone.wait(1s);
    EXPECT_EQ(order.count(), 0);
    phone.expectNo("anuluj");
    backend.query("Product").release(json::array({menu[1], menu[2]}));
    EXPECT_THAT(
        phone.alertTexts(),
        ElementsAre("Uwaga", "Niektóre produkty z koszyka nie są już dostępne, więc zostały z niego usunięte.", "ok"));
    phone.answerAlert("ok");
    phone.expectNo("anuluj");
    phone.expect("zamów: 43.5 zł");
    confirm();
    ASSERT_EQ(order.count(), 1);
    EXPECT_EQ(order.lastBody()["itemObjectId"].size(), 2);
}

// Here the limit lies on the category and not on the dish, so products and categories are both
// held and both needed. The pizza and eggs cost 30 + 12 + 8 = 50, the pizza alone 38.
class BreakfastTest : public CheckoutTest {
protected:
    BreakfastTest()
    {
        backend.query("Product").hold();
        backend.query("Category").hold();
    }

    /// The basket holds a pizza and a breakfast, put into it at 10:58 while breakfasts were served.
    void fillBasket(bool withPizza = true)
    {
        // Basket, cached requests and clock are all reset, so that each round of a loop reads the
        // menu and the categories again and starts before eleven.
        app().store_basket.clearBasket();
        app().api.clearCache("getProducts_storebella");
        app().api.clearCache("getStoreCategoriesbella");
        device.clock().setLocal({.year = 2024, .month = 6, .day = 12, .hour = 10, .minute = 58});
        for (const json& product : menu) {
            if (withPizza || product["objectId"] != "pizza")
                app().store_basket.addItem(JsonReader{product}.as<Product>());
        }
    }

    void readMenu()
    {
        backend.query("Product").release(menu);
        backend.query("Category").release(categories);
    }

    void passEleven() { device.clock().setLocal({.year = 2024, .month = 6, .day = 12, .hour = 11, .minute = 5}); }

    const json menu = json::array({{{"objectId", "pizza"}, {"price", 30}, {"categoryObjectId", "pizzas"}},
                                   {{"objectId", "eggs"}, {"price", 12}, {"categoryObjectId", "breakfast"}}});
    // The rule's end hour is 10, and breakfasts are still served at 10:58: the named hour counts
    // as a whole, and the category closes at eleven.
    const json categories = json::parse(R"([{"objectId": "pizzas", "name": "Pizze"},
        {"objectId": "breakfast", "name": "Śniadania",
         "rule": {"time_restriction_is_active": true, "start_time": {"hour": 6}, "end_time": {"hour": 10}}}])");
    static constexpr auto gone = "Niektóre produkty z koszyka nie są już dostępne, więc zostały z niego usunięte.";
};

// The products carry no time limit of their own, so they must be joined with their categories by
// id. As with a dish's window, the check runs on arrival and again at the tap.
TEST_F(BreakfastTest, AProductWhoseCategoryHasClosedIsTakenOutBeforeTheOrder)
{
    for (const bool isReadBeforeEleven : {false, true}) {
        SCOPED_TRACE(isReadBeforeEleven ? "read before eleven, ordered after" : "read after eleven");
        fillBasket();
        if (!isReadBeforeEleven)
            passEleven();
        openCheckout();
        readMenu();
        if (isReadBeforeEleven) {
            phone.expect("zamów: 50 zł");
            passEleven();
            phone.tap("zamów: 50 zł");
            phone.expectNo("anuluj");
        }
        EXPECT_THAT(phone.alertTexts(), ElementsAre("Uwaga", gone, "ok"));
        phone.answerAlert("ok");
        EXPECT_FALSE(app().store_basket.getItem("eggs"));
        phone.expect("zamów: 38 zł");
        confirm();
        const json rows = order.lastBody()["itemObjectId"];
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0]["objectId"], "pizza");
    }
}

// Nothing is left once the eggs are taken out, so the checkout closes by itself. The alert must
// survive the change of scene, or the customer would not learn why.
TEST_F(BreakfastTest, ABasketOfClosedCategoriesOnlyIsLeftWithTheReasonSaid)
{
    fillBasket(false);
    passEleven();
    openCheckout();
    readMenu();
    phone.wait(600ms);
    expectScene("store");
    EXPECT_THAT(phone.alertTexts(), ElementsAre("Uwaga", gone, "ok"));
    EXPECT_EQ(order.count(), 0);
}

// The menu alone does not settle the basket: at 50 zł all looks well, and the tap has to wait for
// the categories. When they cannot be read, the copy from the store page is judged by the present
// time instead. The refusing round comes second because its answer stays on the endpoint.
TEST_F(BreakfastTest, TheOrderWaitsForTheCategoriesAndTheirLastCopyDecidesWhenTheyCannotBeRead)
{
    for (const bool canRead : {true, false}) {
        SCOPED_TRACE(canRead ? "read" : "not read");
        fillBasket();
        // The categories that the store page read before breakfasts ended.
        app().cache.set(categoriesCacheTag("bella"), JsonReader{categories}.as<CategoryList>(),
                        categoriesCacheDuration);
        app().api.clearCache(categoriesCacheTag("bella"));
        if (!canRead)
            backend.query("Category").refuse(FakeBackend::scriptFailed);
        openCheckout();
        backend.query("Product").release(menu);
        phone.expect("zamów: 50 zł");
        passEleven();
        phone.tap("zamów: 50 zł");
        if (canRead) {
            phone.wait(1s);
            phone.expectNo("anuluj");
            EXPECT_TRUE(phone.alertTexts().empty());
            backend.query("Category").release(categories);
        }
        EXPECT_THAT(phone.alertTexts(), ElementsAre("Uwaga", gone, "ok"));
        phone.answerAlert("ok");
        phone.expect("zamów: 38 zł");
        confirm();
        EXPECT_EQ(order.lastBody()["itemObjectId"].size(), 1);
    }
}

// The tap waits for two answers, and the change comes with the first. It must be remembered until
// the second arrives; otherwise the unchanged categories would let the order through at a sum that
// was never shown. The raised price gives 32.5 + 12 + 8 = 52.5.
TEST_F(BreakfastTest, AnOrderWaitingForBothReadsStopsAtWhatTheFirstToAnswerChanged)
{
    const json dearerPizza{{"objectId", "pizza"}, {"price", 32.5}, {"categoryObjectId", "pizzas"}};
    for (const bool isWithdrawn : {true, false}) {
        SCOPED_TRACE(isWithdrawn ? "a dish sold out" : "a price raised");
        app().cache.clear();
        fillBasket();
        openCheckout();
        phone.tap("zamów: 50 zł");
        backend.query("Product").release(isWithdrawn ? json::array({menu[0]}) : json::array({dearerPizza, menu[1]}));
        if (isWithdrawn) {
            EXPECT_THAT(phone.alertTexts(), ElementsAre("Uwaga", gone, "ok"));
            phone.answerAlert("ok");
        }
        // The categories change nothing more, and the customer is still to see what the menu changed.
        backend.query("Category").release(categories);
        phone.wait(1s);
        EXPECT_FALSE(phone.shows("anuluj")) << "nothing is confirmed that the customer has not seen";
        phone.expect(isWithdrawn ? "zamów: 38 zł" : "zamów: 52.5 zł");
        confirm();
        EXPECT_EQ(order.lastBody()["itemObjectId"].size(), isWithdrawn ? 1 : 2);
    }
    EXPECT_EQ(order.count(), 2);
}

TEST_F(CheckoutTest, EachCompletionKindStartsAfreshAndNeedsItsTime)
{
    store->completionType = {true, true, true};
    // Refused orders leave the checkout open, so all the kinds can be sent from the same form.
    order.refuse(FakeBackend::scriptFailed);
    const Endpoint times = backend.function("getAvailableDeliveryTimesForScheduledOrder");
    times.answer(json::array());
    backend.query("OrderSchedule")
        .answer(json::array({{{"objectId", "week"},
                              {"completionTime", noon + day},
                              {"repeatInformation", {{"minimum", 1}, {"maximum", 2}}}}}));
    openCheckout();

    choose("Jak najszybciej", "Wybierz dostępną datę");
    // Two days are the limit, so the third date tapped is not taken. The days are sorted: the
    // first entry is the 13th although the 15th was tapped first, and the completion time is that
    // of the last day. Two days cost 2 * 38 = 76.
    for (const char* text : {"15-06-2024", "13-06-2024", "14-06-2024", "Wybierz"})
        phone.tap(text);
    phone.wait(600ms);
    phone.expect("zamów: 76 zł");
    confirm();
    EXPECT_EQ(order.lastBody()["completionTime"], noon + 3 * day);
    EXPECT_EQ(order.lastBody()["repeat_information"][0]["completion_time"], noon + day);

    // Switching the kind drops the two days at once, even though today offers no time: the sum is
    // back to 38 and the order asks for a date.
    choose("Zaplanowane na 2 dni", "Zaplanuj na dziś");
    phone.expect("Zbyt mało czasu");
    phone.answerAlert("ok");
    phone.tap("zamów: 38 zł");
    phone.expect("Wymagany jest wybranie daty");
    phone.answerAlert("ok");

    // Choosing the same kind again reads the times anew, so an empty answer is not kept.
    times.answer(json::array({noon + hour}));
    choose("Zaplanuj na dziś", "Zaplanuj na dziś");
    phone.tap("Dzisiaj | 13:00");
    phone.wait(600ms);
    confirm();
    EXPECT_EQ(order.lastBody()["schedule_object_id"], settings.order_schedule_today_object_id);
    EXPECT_EQ(order.lastBody()["deliveryInformation"]["pickup_time"], noon + hour - 300);

    choose("zamówienie zaplanowane na", "Jak najszybciej");
    confirm();
    EXPECT_EQ(order.lastBody()["completionTime"], 0);
    EXPECT_EQ(order.lastBody()["schedule_object_id"], "");
}

// The stock of 3 covers two units for one day, so the second date is not taken and the sum is 60 +
// 8 = 68. The menu cannot be read here, which leaves the limit to the stock noted in the basket.
TEST_F(CheckoutTest, OffersNoMoreRepeatDaysThanTheStockLastsFor)
{
    offerThreeDays();
    for (int unit = 0; unit < 2; ++unit)
        app().store_basket.addItem({.objectId = "pizza", .name = "Margherita", .price = 30, .stock = 3});
    openCheckout();
    phone.scrollAndTap("wybierz datę dostawy");
    phone.wait(600ms);
    for (const char* text : {"13-06-2024", "14-06-2024", "Wybierz"})
        phone.tap(text);
    phone.wait(600ms);
    phone.expect("zamów: 68 zł");
    confirm();
    EXPECT_EQ(order.lastBody()["repeat_information"].size(), 1u);
}

// The first tap meets a failed read, and the next one asks again. A schedule with a fixed date
// ends the choice at once and shows no hour, while one tagged as days leads on to a day and then
// to an hour of it.
TEST_F(CheckoutTest, AScheduleGivesADateOrADayWithAnHour)
{
    store->completionType = {.schedule = true};
    const Endpoint schedules = backend.query("OrderSchedule");
    schedules.failTransport();
    backend.function("getAvailableDeliveryDaysForScheduledOrder")
        .answer(json::array({{{"name", "Piątek"}, {"object_id", "any"}, {"times", {noon + 2 * day}}}}));
    openCheckout();
    phone.scrollAndTap("wybierz datę dostawy");

    schedules.answer({{{"objectId", "any"}, {"name", "Inny termin"}, {"tag", "days"}, {"completionOffset", 2}},
                      {{"objectId", "bake"}, {"name", "Wypiek"}, {"completionTime", noon + day}}});
    choose("wybierz datę dostawy", "Wypiek");
    choose("Zaplanowane na: \n13-06-2024", "Inny termin");
    choose("Piątek", "14-06-2024 | 12:00");
    phone.expect("Zaplanowane na: \n14-06-2024 | 12:00");
    confirm();
    EXPECT_EQ(order.lastBody()["schedule_object_id"], "any");
}

// A missing date is not the customer's fault when the dates could not be read. Ordering must then
// repeat the failure message and not demand a date, and no order may be sent. The three roads
// cover each read that a picker makes.
TEST_F(CheckoutTest, PickersWhoseTimesCannotBeReadSaySoAndBlameNobody)
{
    backend.function("getAvailableDeliveryTimesForScheduledOrder").failTransport();
    backend.function("getAvailableDeliveryDaysForScheduledOrder").failTransport();
    const Endpoint schedules = backend.query("OrderSchedule");
    const std::vector<PickerRoad> roads{
        todaysPicker(),
        {"schedules",
         {.schedule = true},
         [this, schedules] {
             schedules.failTransport();
             phone.scrollAndTap("wybierz datę dostawy");
         }},
        {"days of a schedule",
         {.schedule = true},
         [this, schedules] {
             schedules.answer({{{"objectId", "any"}, {"name", "Inny termin"}, {"tag", "days"}},
                               {{"objectId", "bake"}, {"name", "Wypiek"}, {"completionTime", noon + day}}});
             choose("wybierz datę dostawy", "Inny termin");
         }},
    };
    pickEach(roads, [this] {
        phone.expect(failureToast());
        EXPECT_TRUE(app().isInputFree());

        // The first message has to be gone before the order is tapped, or the next check would
        // find the old one.
        phone.wait(10s);
        phone.expectNo(failureToast());
        phone.tap("zamów: 38 zł");
        phone.expect(failureToast());
        EXPECT_THAT(phone.alertTexts(), testing::IsEmpty());
        EXPECT_EQ(order.count(), 0);
    });
}

// The request layer tells of answer 107 itself, so opening the picker adds no second message.
// Nothing is told when the order is tapped later, so there the checkout shows its own failure
// message.
TEST_F(CheckoutTest, PickersWhoseFailureTheRequestLayerToldAddNothingAndBlameNobody)
{
    backend.function("getAvailableDeliveryTimesForScheduledOrder").refuse(107);
    backend.query("OrderSchedule").refuse(107);
    const std::vector<PickerRoad> roads{
        todaysPicker(),
        {"schedules", {.schedule = true}, [this] { phone.scrollAndTap("wybierz datę dostawy"); }},
    };
    pickEach(roads, [this] {
        phone.expect("Niedozwolone zapytanie");
        phone.expectNo(failureToast());
        EXPECT_FALSE(showsLoader());
        EXPECT_TRUE(app().isInputFree());

        phone.wait(10s);
        phone.tap("zamów: 38 zł");
        phone.expect(failureToast());
        EXPECT_THAT(phone.alertTexts(), testing::IsEmpty());
        EXPECT_EQ(order.count(), 0);
    });
}

// A failure must not be remembered past the next good answer. An empty list is a good answer: from
// then on a missing date is the customer's to fill in, and the alert takes the place of the
// failure message.
TEST_F(CheckoutTest, AGoodAnswerAfterAFailedOneAsksForTheDateAgain)
{
    const Endpoint times = backend.function("getAvailableDeliveryTimesForScheduledOrder");
    const Endpoint schedules = backend.query("OrderSchedule");
    struct Case {
        const char* road;
        decltype(Store::completionType) offered;
        Endpoint endpoint;
        std::function<void()> pick;
        const char* emptyAnswer;
    };
    const std::vector<Case> cases{
        {"today",
         {.asap = true, .today = true},
         times,
         [this] { choose("Jak najszybciej", "Zaplanuj na dziś"); },
         "Zbyt mało czasu"},
        {"schedules",
         {.schedule = true},
         schedules,
         [this] { phone.scrollAndTap("wybierz datę dostawy"); },
         "Niestety nie ma żadnych dostępnych terminów."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.road);
        store->completionType = test.offered;
        test.endpoint.failTransport();
        openCheckout();
        test.pick();
        phone.expect(failureToast());
        phone.wait(10s);

        test.endpoint.answer(json::array());
        // After the failure the row already reads "Zaplanuj na dziś", so on this road the second
        // choice starts from another label.
        if (std::string_view{test.road} == "today")
            choose("Zaplanuj na dziś", "Zaplanuj na dziś");
        else
            test.pick();
        phone.expect(test.emptyAnswer);
        phone.answerAlert("ok");
        phone.tap("zamów: 38 zł");
        phone.expect("Wymagany jest wybranie daty");
        phone.answerAlert("ok");
        phone.expectNo(failureToast());
        EXPECT_EQ(order.count(), 0);
    }
}

// The first code takes 5 off and gives 33. Once it is refused the next one steps in with 3, giving
// 35, although the backend still lists both. The refused code is remembered for this order, so
// neither the fresh list nor a trip to the codes brings it back.
TEST_F(CheckoutTest, ACodeThatTheBackendRefusesIsLeftOutOfThisOrder)
{
    const auto code = [](const std::string& name, double value) {
        return json{{"objectId", name},
                    {"stock", 1},
                    {"parent",
                     {{"name", name},
                      {"code", name},
                      {"expirationDate", noon + day},
                      {"targetType", "all"},
                      {"deliveryType", "all"},
                      {"discountTarget", "order"},
                      {"discountType", "value"},
                      {"value", value}}}};
    };
    // The backend still lists the code that it will not take for this order.
    const Endpoint codes = backend.query("PromoCodeRedeemed");
    codes.answer(json::array({code("witaj", 5), code("lato", 3)}));
    app().promo_codes.refresh(true);
    order.refuse(FakeBackend::scriptFailed, "promo_code_not_available");
    openCheckout();
    phone.expect("zamów: 33 zł");
    confirm();
    phone.expect("wybranego KODU promocyjnego nie można teraz użyć");
    phone.answerAlert("ok");
    EXPECT_THAT(phone.texts(), Not(Contains(HasSubstr(failureToast()))));
    // Read at the start, as the checkout opened and after the refusal.
    EXPECT_EQ(codes.count(), 3u);
    phone.expect("LATO");
    phone.expect("zamów: 35 zł");

    // It stays out when the customer comes back from their codes.
    phone.scrollAndTap("Dodaj KOD");
    settle();
    app().goBack();
    expectScene("checkout");
    phone.scrollAndTap("Aktywny KOD");
    phone.wait(600ms);
    EXPECT_FALSE(phone.shows("witaj"));
    phone.tap("lato");
    phone.wait(600ms);

    order.answer({{"objectId", "o1"}, {"orderId", "1234"}, {"status", 0}});
    confirm();
    EXPECT_EQ(order.lastBody()["promo_code_object_id"], "lato");
}

// The time is valid when chosen and gone an hour later, with the checkout open throughout. The tap
// finds it, and after the alert the picker opens by itself with newly read times, which is why
// 14:00 can be tapped directly.
TEST_F(CheckoutTest, ATimeThatHasPassedSinceItWasChosenIsAskedForAgain)
{
    store->completionType = {.asap = true, .today = true};
    const Endpoint times = backend.function("getAvailableDeliveryTimesForScheduledOrder");
    times.answer(json::array({noon + hour}));
    openCheckout();
    choose("Jak najszybciej", "Zaplanuj na dziś");
    phone.tap("Dzisiaj | 13:00");
    phone.wait(std::chrono::seconds{hour});

    times.answer(json::array({noon + 2 * hour}));
    phone.tap("zamów: ");
    phone.expect("Wybrany termin już minął");
    phone.answerAlert("ok");
    phone.tap("Dzisiaj | 14:00");
    phone.wait(600ms);
    confirm();
    EXPECT_EQ(order.count(), 1u);
    EXPECT_EQ(order.lastBody()["completionTime"], noon + 2 * hour);
}

// By the phone's clock the choice is still good, and it is the backend that refuses it. The
// checkout then drops the choice, says why and opens the matching picker again.
TEST_F(CheckoutTest, ATimeOrScheduleThatTheBackendRefusesIsAskedForAgain)
{
    const Endpoint times = backend.function("getAvailableDeliveryTimesForScheduledOrder");
    const Endpoint schedules = backend.query("OrderSchedule");
    const auto schedule = [](const char* objectId, const char* name, int completionTime) {
        return json::array({{{"objectId", objectId}, {"name", name}, {"completionTime", completionTime}}});
    };
    struct Case {
        const char* refusal;
        decltype(Store::completionType) offered;
        std::function<void()> pick;
        std::function<void()> offerAnew;
        const char* message;
        const char* pickAnew;
        const char* field;
        json sent;
    };
    // The steps capture the endpoints by reference, which holds because they run inside this test.
    // The new offer is set before the order is confirmed, since the picker reads it as soon as the
    // alert is answered.
    const std::vector<Case> cases{
        {"completion_time_passed",
         {.asap = true, .today = true},
         [&] {
             times.answer(json::array({noon + hour}));
             choose("Jak najszybciej", "Zaplanuj na dziś");
             phone.tap("Dzisiaj | 13:00");
             phone.wait(600ms);
         },
         [&] { times.answer(json::array({noon + 2 * hour})); },
         "Wybrany termin już minął",
         "Dzisiaj | 14:00",
         "completionTime",
         noon + 2 * hour},
        {"schedule_not_available",
         {.schedule = true},
         [&] {
             schedules.answer(schedule("bake", "Wypiek", noon + day));
             choose("wybierz datę dostawy", "Wypiek");
         },
         [&] { schedules.answer(schedule("fresh", "Świeży wypiek", noon + 2 * day)); },
         "wybrany termin nie jest już dostępny",
         "Świeży wypiek",
         "schedule_object_id",
         "fresh"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.refusal);
        store->completionType = each.offered;
        order.refuse(FakeBackend::scriptFailed, each.refusal);
        openCheckout();
        each.pick();
        each.offerAnew();
        confirm();
        phone.expect(each.message);
        phone.answerAlert("ok");
        EXPECT_THAT(phone.texts(), Not(Contains(HasSubstr(failureToast()))));

        order.answer({{"objectId", "o1"}, {"orderId", "1234"}, {"status", 0}});
        phone.tap(each.pickAnew);
        phone.wait(600ms);
        confirm();
        EXPECT_EQ(order.lastBody()[each.field], each.sent);
        expectScene("orders");
    }
}

// The schedules are read once and kept, as the final count shows. Expiry must therefore be judged
// each time the picker opens: lunch ends after an hour and disappears without another read.
TEST_F(CheckoutTest, AScheduleThatExpiresWhileTheAppRunsIsNoLongerOffered)
{
    store->completionType = {.asap = true, .schedule = true};
    const Endpoint schedules = backend.query("OrderSchedule");
    schedules.answer(json::array(
        {{{"objectId", "lunch"}, {"name", "Obiad"}, {"completionTime", noon + day}, {"expirationDate", noon + hour}},
         {{"objectId", "bake"},
          {"name", "Wypiek"},
          {"completionTime", noon + 2 * day},
          {"expirationDate", noon + 3 * day}}}));
    openCheckout();
    choose("Jak najszybciej", "Wybierz dostępną datę");
    EXPECT_TRUE(phone.shows("Obiad"));
    phone.tap("Wypiek");
    phone.wait(std::chrono::seconds{hour});

    choose("Zaplanowane na", "Wybierz dostępną datę");
    phone.expect("Wypiek");
    EXPECT_FALSE(phone.shows("Obiad"));
    EXPECT_EQ(schedules.count(), 1u);
}

// The placeholders in the text are replaced by the store's name and a distance. Switching the
// acceptance off asks for confirmation and then leaves for the store, as no order can go without
// it.
TEST_F(CheckoutTest, TheRegulationsNameTheStoreAndCannotBeDeclined)
{
    backend.read("CustomData", "mivsXKYXEG")
        .answer({{"data_array", json::array({{{"text", "_store_information_ dowozi do _distance_ km"}}})}});
    openCheckout();
    choose("AKCEPTUJĘ REGULAMIN", "Bella dowozi do 3 km");
    phone.tapAt({ui().screen.contentWidth * 0.9, phone.find("AKCEPTUJĘ REGULAMIN")->center().y});
    phone.answerAlert("odznacz");
    expectScene("store");
}

// A failed transport is told by the checkout and a 107 by the request layer, so exactly one
// message appears for each. The activity indicator and the input lock must end with the failure.
TEST_F(CheckoutTest, RegulationsThatCannotBeReadAreToldOnce)
{
    const Endpoint regulations = backend.read("CustomData", "mivsXKYXEG");
    const std::pair<std::function<void()>, std::string> cases[]{
        {[regulations] { regulations.failTransport(); }, failureToast()},
        {[regulations] { regulations.refuse(107); }, "Niedozwolone zapytanie"},
    };
    for (const auto& [fail, text] : cases) {
        SCOPED_TRACE(text);
        fail();
        openCheckout();
        phone.scrollAndTap("AKCEPTUJĘ REGULAMIN");
        phone.expect(text);
        if (text != failureToast())
            phone.expectNo(failureToast());
        EXPECT_FALSE(app().platform.systemUi.isActivityIndicatorShown());
        EXPECT_TRUE(app().isInputFree());
        phone.wait(10s);
    }
}

TEST_F(CheckoutTest, IsLeftWhenThereIsNothingToOrder)
{
    // Opened directly, because openCheckout would put a pizza into the empty basket.
    openFrom("store", "checkout", CheckoutParams{"bella"});
    expectScene("store");

    // Now there is a basket but its store is unknown. Going back to the store page would make no
    // sense, so the customer lands at home, the basket is emptied and the history holds no store.
    app().stores.clearList();
    openCheckout();
    expectScene("home");
    phone.expect("Twój koszyk został anulowany.");
    EXPECT_FALSE(hasBasket());
    EXPECT_THAT(app().history(), testing::Not(Contains("store")));
}

// Tests the page shown after an order, away from the checkout. The loyalty card read fails in all
// of them, so the page has to manage without that answer.
class ThankYouTest : public TestApp {
protected:
    ThankYouTest()
    {
        standIn("orders");
        standIn("rewards");
        backend.query("LoyaltyCardUser").failTransport();
    }

    Endpoint rewards = backend.query("Reward");
};

// A reward that is a mere preview is left out. Returning from the rewards leads back here, but the
// back key does nothing and moving on to the orders removes the page from the history, so going
// back from there reaches home.
TEST_F(ThankYouTest, ShowsTheReadyRewardsAndLeadsOnlyOnwards)
{
    rewards.answer({{{"objectId", "a"}, {"name", "Kawa"}, {"state", "ready"}},
                    {{"objectId", "b"}, {"name", "Warsztaty"}, {"state", "preview"}}});
    openFrom("home", "thank_you");
    phone.expect("Kawa");
    EXPECT_THAT(phone.texts(), testing::Not(Contains(HasSubstr("Warsztaty"))));
    phone.tap("Kawa");
    expectScene("rewards");
    app().goBack();
    expectScene("thank_you");
    phone.pressBack();
    phone.tap("Twoje zamówienia");
    expectScene("orders");
    app().goBack();
    expectScene("home");
}

// The rewards are an extra: when they cannot be read the failure is told, and the way to the
// orders must still work.
TEST_F(ThankYouTest, StaysUsableWithoutRewards)
{
    rewards.failTransport();
    open("thank_you");
    phone.expect(failureToast());
    phone.tap("Twoje zamówienia");
    expectScene("orders");
}

// With a delay of 800 ms the popup is absent at 700 and present at 1100. The button's position is
// noted before the first tap, so the second one lands there while the popup is closing and must
// not call back again.
TEST_F(TestApp, ACallToActionAppearsLateAndAnswersOnce)
{
    int answers = 0;
    app().insertOverlay(app().platform.stage.root().add<CallToActionPopup>(
        ui(),
        {.title = "Płać szybciej", .button_label = "ustaw", .touchCallback = [&] { ++answers; }, .delay = 800ms}));
    phone.wait(700ms);
    EXPECT_FALSE(phone.shows("Płać szybciej"));
    phone.wait(400ms);
    const platform::Point button = phone.find("ustaw").value().center();
    phone.tapAt(button);
    phone.tapAt(button);
    EXPECT_EQ(answers, 1);
    phone.expectNo("Płać szybciej");
}

} // namespace
} // namespace fuvo
