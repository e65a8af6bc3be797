/*
 * Drives the order list, the order detail and the order history against a scripted backend and a
 * simulated phone, then checks the texts, the current scene and what was sent. A test scripts an
 * endpoint first, opens a scene next, and reads the endpoint's count and last body afterwards.
 * openDetail() reaches the detail through a card of the list, so a test shapes the detail by
 * changing the order that the list receives. Several tests hold, fail or refuse an answer to see
 * how long the waiting indicator, an unsent message or a request's id lasts.
 */
#include "app/data/glyphs.h"
#include "app/data/screen_params/orders.h"
#include "app/data/screen_params/store.h"
#include "app/tests/support/test_app.h"
#include "platform/display/system_ui.h"

namespace fuvo {
namespace {

using namespace testing;
using nlohmann::json;

// The helpers build on each other: order() makes the record, openList() serves it and openDetail()
// taps its card. They take the same changes, so a test names just the fields it depends on.
class OrderScreens : public TestApp {
protected:
    OrderScreens()
    {
        // The rating prompt is answered and the invitation seen, unless a test says otherwise.
        app().save_data.set(saved::popupReviewSeen, true);
        app().save_data.set(saved::fastPaymentSeen, true);
        quit();
    }

    // The changes replace whole top-level fields, since update() does not merge nested objects: a
    // new "store" with an id and a name has no address left. The default order is worth 60, two
    // pieces at 30, and has a product, an option and a promotion as its lines.
    [[nodiscard]] json order(const json& changes = json::object())
    {
        json record = json::parse(R"({
            "objectId": "o1", "orderId": "4711", "status": 0, "deliveryType": "collect", "storeObjectId": "s1",
            "orderValue": 60, "deliveryPrice": 0, "paymentStatus": 0,
            "store": {"objectId": "s1", "name": "Bella Wisła", "addressInformation": {
                "street": "Długa/../?q", "building_number": "5", "city": "Kraków", "phone_number": "48 12#*;345"}},
            "products": [{"objectId": "p1", "name": "Margherita", "price": 30, "quantity": 2},
                         {"name": "Cienkie", "price": 0, "quantity": 1, "categoryObjectId": "option"},
                         {"name": "Rabat", "price": 0, "quantity": 1, "tag": "promotion"}]})");
        // Taken from the simulated device's clock, so the order is as old as the test's own time
        // says, whatever the real date is.
        record["completionTime"] = device.clock().now().time_since_epoch().count();
        record.update(changes);
        return record;
    }

    void openList(const json& changes = json::object())
    {
        // Scripted before the scene opens, because opening it starts the load. array() is spelled
        // out since braces round a single json value can also be read as a copy of that value.
        orders.answer(json::array({order(changes)}));
        openFrom("home", "orders");
    }

    void openDetail(const json& changes = json::object())
    {
        openList(changes);
        phone.tap("Kod odbioru");
        expectScene("order");
    }

    // Leaves the box open and the text unsent; the caller taps "wyślij". The text is added to what
    // the box already holds, so an empty string just opens it and lets a test see a message kept
    // from an earlier failure.
    void writeMessage(const std::string& text)
    {
        phone.tap(ui().fonts.icon.message.filled);
        phone.expect("Wiadomość do sprzedawcy");
        phone.wait(1s);
        phone.insertText(text);
    }

    void chooseOption(const std::string& title)
    {
        phone.tap(ui().fonts.icon.options.filled);
        phone.tap(title);
    }

    // Asks the platform instead of the scene's texts, so it also notices an indicator that has
    // outlived the scene it was raised in.
    [[nodiscard]] bool isWaiting() { return app().platform.systemUi.isActivityIndicatorShown(); }

    // The list and the history both load from this endpoint.
    Endpoint orders = backend.query("Order");
    Endpoint messages = backend.function("sendMessageToOrder");
    Endpoint markAsSeen = backend.function("storeMessageMarkAsSeen");
};

TEST_F(OrderScreens, ACardShowsItsValueOrItsLinesAndCountsUnreadMessages)
{
    // The first card totals 60 + 6.5 = 66.5. Its unread count is 2: the message with "seen" false
    // and the one without "seen" count, the seen one does not. The second order has neither value
    // nor store, so its card must cope with null in both.
    orders.answer({order({{"deliveryPrice", 6.5},
                          {"messageFromStore", {{{"seen", true}}, {{"seen", false}}, {{"message", "Halo"}}}}}),
                   order({{"status", 4}, {"orderValue", nullptr}, {"store", nullptr}})});
    open("orders");
    EXPECT_THAT(phone.texts(),
                IsSupersetOf({"BELLA WISŁA", "Wartość: 66.5 zł", "2", "czeka na akceptacje", "3", "anulowane"}));
}

TEST_F(OrderScreens, AfterOrderingTheListWaitsBeforeItLoads)
{
    orders.answer(json::array());
    open("orders", OrdersParams{.refresh = true});
    // No request may have gone out after 3.5 seconds, though the loader is already up. The
    // expect() below then lets time run on until the load has come and been answered.
    phone.wait(3500ms);
    EXPECT_TRUE(showsLoader());
    EXPECT_EQ(orders.count(), 0);
    phone.expect("Nie masz żadnych zamówień");
    EXPECT_FALSE(showsLoader());
}

TEST_F(OrderScreens, AResumeReloadsTheListAndAFailureKeepsIt)
{
    openList();
    // The second answer has to be in place before the resume, which triggers the reload. The name
    // must then appear once: the reloaded order replaces the old card and is not added to it.
    orders.answer(json::array({order({{"status", 2}})}));
    phone.suspend();
    phone.resume();
    phone.expect("Zapraszamy do odbioru.");
    EXPECT_THAT(phone.texts(), Contains("BELLA WISŁA").Times(1));

    orders.failTransport();
    phone.suspend();
    phone.resume();
    // The toast and the old list must be visible together, so a failed reload neither empties the
    // list nor leaves the scene.
    phone.wait(500ms);
    EXPECT_TRUE(phone.shows(failureToast()));
    EXPECT_TRUE(phone.shows("Zapraszamy do odbioru."));
    phone.pressBack();
    expectScene("home");
}

// The way is home, thank_you, orders, order. Sending a message returns to the list, and the back
// key there must lead to home, so thank_you may no longer lie between the two.
TEST_F(OrderScreens, AfterTheThanksAnOrderGoesBackToTheListAndTheListPastTheThanks)
{
    Endpoint rewards = backend.query("Reward");
    rewards.answer(json::array());
    orders.answer(json::array({order()}));
    openFrom("home", "thank_you");
    phone.tap("Twoje zamówienia");
    expectScene("orders");
    phone.tap("Kod odbioru");
    expectScene("order");
    messages.answer();
    writeMessage("Dzwonek nie działa");
    phone.tap("wyślij");
    expectScene("orders");
    settle();
    phone.pressBack();
    expectScene("home");
}

TEST_F(OrderScreens, AListThatIsLeftDoesNotCancelTheLoadOfItsSuccessor)
{
    openList();
    // Holding the answer keeps the second list's load running while the first list is torn down
    // during settle(). If the first one cancelled the shared query as it left, the empty answer
    // released later would never reach the screen.
    orders.hold();
    open("orders");
    settle();
    orders.release(json::array());
    phone.expect("Nie masz żadnych zamówień");
}

// Three openings are needed. The first shows the rating prompt and must leave the invitation's
// flag unset, or the invitation would be used up unseen. The second shows the invitation, and the
// third must stay without it for two seconds.
TEST_F(OrderScreens, TheInvitationToSetAnEmailComesOnceAndNeverWithTheRatingPrompt)
{
    app().save_data.unset(saved::popupReviewSeen, saved::fastPaymentSeen);
    quit();
    // Replaces the target scene before the invitation's button can lead there.
    standIn("register");
    openList();
    phone.expect("Co sądzisz o");
    EXPECT_FALSE(app().save_data.get(saved::fastPaymentSeen));
    app().removeOverlay();
    settle();

    open("orders");
    phone.tap("ustaw email");
    expectScene("register");
    open("orders");
    phone.wait(2s);
    EXPECT_FALSE(phone.shows("Płać szybciej online"));
}

TEST_F(OrderScreens, TheDetailDialsOnlyDigitsAndEncodesTheWayToTheStore)
{
    // The stored number "48 12#*;345" is dialled as +4812345: spaces and the signs #, * and ; are
    // dropped. In the address "/", "?", spaces and Polish letters are percent-encoded, so a street
    // name cannot add a path or a query to the map link. Without messages from the store nothing
    // is reported as seen.
    openDetail();
    phone.tap("tel: +");
    phone.tap("Długa");
    EXPECT_THAT(device.system().openedUrls,
                ElementsAre("tel:+4812345", settings.maps.directions_url + "D%C5%82uga%2F..%2F%3Fq%205%20Krak%C3%B3w"));
    EXPECT_EQ(device.system().callPermissionRequests, 1);
    EXPECT_EQ(markAsSeen.count(), 0);
}

TEST_F(OrderScreens, TheDetailIndentsOptionsAndLeavesPromotionsOut)
{
    openDetail();
    // "x2" belongs to the product and "x1" to its option, which must start 16 units further right.
    // The promotion has quantity 1 too, but is not drawn.
    EXPECT_NEAR(phone.find("x1")->left - phone.find("x2")->left, ui().screen.toPx(16), 1);
    // Contains() compares whole texts here, so "30 zł" does not count as "0 zł". The free option
    // and the free delivery therefore show no price.
    EXPECT_THAT(phone.texts(), AllOf(Contains("30 zł"), Not(Contains("0 zł")), Not(Contains("Rabat"))));
    EXPECT_FALSE(phone.shows("zamów ponownie"));
}

TEST_F(OrderScreens, UnseenMessagesAreBroughtIntoViewAndReportedOnce)
{
    json thread = json::array();
    // Of twenty messages numbers 6 and 8 are unseen. The later one is brought near the top, which
    // pushes number 6 out of view, and a single call reports them.
    for (int i = 0; i < 20; ++i)
        thread.push_back({{"message", "Numer " + std::to_string(i)}, {"time", i}, {"seen", i != 6 && i != 8}});
    openDetail({{"messageFromStore", thread}});
    phone.wait(2s);
    EXPECT_LT(phone.find("● Numer 8").value().top, ui().screen.toPx(120));
    EXPECT_FALSE(phone.shows("Numer 6"));
    EXPECT_EQ(markAsSeen.count(), 1);
}

TEST_F(OrderScreens, AnUnseenLastMessageIsNotScrolledOntoAnEmptyPage)
{
    // A message without "seen" counts as unseen and gets the dot. Being the last, it has nothing
    // below it to fill the screen, so the products above must stay visible.
    openDetail({{"messageFromStore", json::array({{{"message", "Halo"}}})}});
    phone.wait(2s);
    EXPECT_THAT(phone.texts(), IsSupersetOf({"● Halo", "Margherita"}));
}

TEST_F(OrderScreens, AReadyOrderShowsItsCodeLargeUntilATouchOrTheBackKey)
{
    openDetail({{"status", 2}});
    // Matches a text that is exactly "4711"; the ordinary "Kod odbioru: 4711" does not count.
    const auto showsBigCode = [this] { return Value(phone.texts(), Contains("4711")); };
    phone.tap(glyphs::expand);
    EXPECT_TRUE(showsBigCode());
    // The touch lands where the phone number is, but must be used up by closing the large code.
    // Hence no address is opened.
    phone.tap("tel: +");
    EXPECT_FALSE(showsBigCode());
    EXPECT_THAT(device.system().openedUrls, IsEmpty());

    phone.tap(glyphs::expand);
    phone.pressBack();
    settle();
    EXPECT_FALSE(showsBigCode());
    EXPECT_EQ(currentScene(), "order");
}

TEST_F(OrderScreens, AReadyTableOrRoomOrderWaitsInTheDetailAsOneAtTheCounterDoes)
{
    // Both types must use the wording of an order that is collected, with no mention of a
    // delivery. Each round opens the list and the detail afresh.
    for (const char* type : {"sitin", "room"}) {
        openDetail({{"status", 2}, {"deliveryType", type}});
        EXPECT_TRUE(phone.showsExactly("Kod odbioru: 4711")) << type;
        EXPECT_TRUE(phone.shows("gotowe do odbioru")) << type;
        EXPECT_FALSE(phone.shows("W drodze do klienta")) << type;
        EXPECT_FALSE(phone.shows("Dostawa około")) << type;
    }
}

TEST_F(OrderScreens, AFailedRequestToCancelCanBeSentAgain)
{
    openDetail();
    messages.failTransport();
    chooseOption("Anuluj zamówienie");
    phone.answerAlert("anuluj");
    phone.expect(failureToast());
    EXPECT_FALSE(isWaiting());

    // Held, so the indicator can be observed while the request is under way; the body is readable
    // before the answer is released.
    messages.hold();
    // Gives the failure toast time to go before the menu is used again.
    phone.wait(5s);
    chooseOption("Anuluj zamówienie");
    phone.answerAlert("anuluj");
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(messages.lastBody()["messageFromCustomer"]["tag"], "cancel");
    EXPECT_FALSE(messages.lastBody()["messageFromCustomer"].contains("seen"));
    messages.release();
    phone.expect("Prośba wysłana");
    phone.answerAlert("ok");
    expectScene("orders");
}

// The id lets a repeated request be recognised as the same one. It must stay through failures,
// differ between a cancellation and its undo, and be given up once the request was answered. The
// six sends are a failed and an answered cancellation, two failed undos and two answered ones.
TEST_F(OrderScreens, ACancelRequestAndItsUndoEachKeepTheirIdUntilTheStoreHasThem)
{
    // A missing id reads as an empty string, so the tests check for emptiness before they compare.
    const auto sentId = [this] { return messages.lastBody()["messageFromCustomer"].value("id", ""); };
    const auto request = [this](const std::string& option, bool isSent) {
        chooseOption(option);
        if (option == "Anuluj zamówienie")
            phone.answerAlert("anuluj");
        if (!isSent) {
            phone.expect(failureToast());
            // Waits until the toast is gone, or the next failure could be mistaken for this one.
            return phone.expectNo(failureToast());
        }
        phone.expect("Prośba wysłana");
        phone.answerAlert("ok");
        expectScene("orders");
    };
    openDetail();
    messages.failTransport();
    request("Anuluj zamówienie", false);
    const std::string cancel = sentId();
    EXPECT_FALSE(cancel.empty());
    messages.answer();
    request("Anuluj zamówienie", true);
    EXPECT_EQ(sentId(), cancel);

    // With this cancellation in the thread the detail offers to undo it. It carries no id, so the
    // undo has to get one of its own.
    const json asked = {{"message", "Proszę o anulowanie mojego zamówienia!"}, {"time", 1}, {"tag", "cancel"}};
    openDetail({{"messageFromCustomer", json::array({asked})}});
    messages.failTransport();
    request("Cofnij anulowanie", false);
    const std::string undo = sentId();
    EXPECT_THAT(undo, AllOf(Not(IsEmpty()), Ne(cancel)));
    request("Cofnij anulowanie", false);
    EXPECT_EQ(sentId(), undo);
    messages.answer();
    request("Cofnij anulowanie", true);
    EXPECT_EQ(sentId(), undo);
    EXPECT_EQ(messages.lastBody()["messageFromCustomer"]["tag"], "cancel_cancel");

    // Another tap after the store has one is another request.
    phone.tap("Kod odbioru");
    request("Cofnij anulowanie", true);
    EXPECT_THAT(sentId(), AllOf(Not(IsEmpty()), Ne(undo), Ne(cancel)));
    EXPECT_EQ(messages.count(), 6);
}

TEST_F(OrderScreens, ARequestWhoseAnswerWasLostIsNotSentAgainUnderItsIdOnceTheOtherRequestHasFollowedIt)
{
    // Each answer that is lost comes after the store has the request, so the next opening shows it.
    json thread = json::array();
    // Plays one round: opens the order with the thread so far, sends, and adds the sent message to
    // the thread even if its answer was lost. Thread and app thus disagree about a lost request
    // until the next opening.
    const auto request = [this, &thread](const std::string& option, bool isAnswered) {
        openDetail({{"messageFromCustomer", thread}});
        if (isAnswered)
            messages.answer();
        else
            messages.failTransport();
        chooseOption(option);
        if (option == "Anuluj zamówienie")
            phone.answerAlert("anuluj");
        if (isAnswered) {
            phone.expect("Prośba wysłana");
            phone.answerAlert("ok");
            expectScene("orders");
        } else {
            phone.expect(failureToast());
            phone.expectNo(failureToast());
        }
        thread.push_back(messages.lastBody()["messageFromCustomer"]);
        return thread.back().value("id", "");
    };
    // A cancellation is lost, then its undo succeeds. A further cancellation is a new wish, so
    // reusing the lost one's id would make it look like a repeat of a request the store already
    // has. The second half does the same with the roles exchanged.
    const std::string lostCancel = request("Anuluj zamówienie", false);
    request("Cofnij anulowanie", true);
    EXPECT_THAT(request("Anuluj zamówienie", true), AllOf(Not(IsEmpty()), Ne(lostCancel)));
    const std::string lostUndo = request("Cofnij anulowanie", false);
    request("Anuluj zamówienie", true);
    EXPECT_THAT(request("Cofnij anulowanie", true), AllOf(Not(IsEmpty()), Ne(lostUndo)));
    EXPECT_EQ(messages.count(), 6);
}

TEST_F(OrderScreens, ADeadSessionLeavesNoIndicatorBehind)
{
    standIn("splash");
    openDetail();
    // The refusal leads to splash instead of back to the list, so the indicator has to be removed
    // on this path as well.
    messages.refuse(209);
    writeMessage("Halo");
    phone.tap("wyślij");
    expectScene("splash");
    EXPECT_FALSE(isWaiting());
}

TEST_F(OrderScreens, AMessageBegunBeforeAResumeIsStillSentAndDoesNotGoBackAgain)
{
    openDetail();
    messages.answer();
    writeMessage("Kod do bramy: 12");
    // The resume moves the app from the detail to the list while the message box stays open.
    // Sending must still work from there, and its success must not go back once more, which would
    // leave the list.
    phone.suspend();
    phone.resume();
    expectScene("orders");
    phone.tap("wyślij");
    phone.wait(2s);
    EXPECT_EQ(messages.lastBody()["messageFromCustomer"]["message"], "Kod do bramy: 12");
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(currentScene(), "orders");
}

TEST_F(OrderScreens, AMessageThatFailedIsOfferedAgainUntilTheStoreHasIt)
{
    openDetail();
    messages.failTransport();
    writeMessage("Kod do bramy: 12");
    phone.tap("wyślij");
    phone.expect(failureToast());
    EXPECT_FALSE(isWaiting());
    phone.expectNo(failureToast());

    // It belongs to its order alone.
    orders.answer({order({{"objectId", "o2"}, {"store", {{"objectId", "s2"}, {"name", "Pod Lipą"}}}}), order()});
    phone.pressBack();
    expectScene("orders");
    phone.tap("POD LIPĄ");
    expectScene("order");
    // Opens the other order's box without typing, so a message that leaked from the first order
    // would show.
    writeMessage("");
    EXPECT_FALSE(phone.shows("Kod do bramy"));
    phone.tap("Anuluj");
    // Lets the box close first, so that the back key acts on the scene.
    phone.wait(500ms);
    phone.pressBack();
    expectScene("orders");
    phone.tap("BELLA WISŁA");
    expectScene("order");

    messages.answer();
    writeMessage("");
    EXPECT_TRUE(phone.showsExactly("Kod do bramy: 12"));
    phone.tap("wyślij");
    expectScene("orders");
    EXPECT_EQ(messages.lastBody()["messageFromCustomer"]["message"], "Kod do bramy: 12");

    phone.tap("Kod odbioru");
    writeMessage("");
    EXPECT_FALSE(phone.shows("Kod do bramy"));
}

// The id belongs to the text. Sending it unchanged after a failure repeats the id, adding " lub
// 13" makes a new one, and the same words typed again after a delivery are a new message with a
// third id.
TEST_F(OrderScreens, AMessageKeepsItsIdUntilTheStoreHasItAndAChangedOneIsAnother)
{
    const auto sentId = [this] { return messages.lastBody()["messageFromCustomer"].value("id", ""); };
    const auto sendFailing = [this](const std::string& text) {
        writeMessage(text);
        phone.tap("wyślij");
        phone.expect(failureToast());
        phone.expectNo(failureToast());
    };
    openDetail();
    messages.failTransport();
    sendFailing("Kod do bramy: 12");
    const std::string first = sentId();
    EXPECT_FALSE(first.empty());
    sendFailing("");
    EXPECT_EQ(sentId(), first);
    sendFailing(" lub 13");
    const std::string changed = sentId();
    EXPECT_NE(changed, first);

    messages.answer();
    writeMessage("");
    phone.tap("wyślij");
    expectScene("orders");
    EXPECT_EQ(sentId(), changed);
    EXPECT_EQ(messages.lastBody()["messageFromCustomer"]["message"], "Kod do bramy: 12 lub 13");
    phone.tap("Kod odbioru");
    writeMessage("Kod do bramy: 12 lub 13");
    phone.tap("wyślij");
    expectScene("orders");
    EXPECT_THAT(sentId(), AllOf(Not(IsEmpty()), Ne(first), Ne(changed)));
}

TEST_F(OrderScreens, HelpLeadsToACallOrToTheForm)
{
    // The first path asks two questions and ends in a call, the second asks one and opens the
    // form. The order of the two opened addresses proves which answer led where.
    openDetail({{"status", 3}});
    phone.tap("zgłoś problem");
    phone.answerAlert("zamówiony produkt");
    phone.answerAlert("zadzwoń");
    phone.tap("zgłoś problem");
    phone.answerAlert("działanie aplikacji");
    EXPECT_THAT(device.system().openedUrls, ElementsAre("tel:+4812345", settings.app_suggestions_form_url));
}

TEST_F(OrderScreens, WithoutAnOrderTheDetailGoesBack)
{
    openFrom("home", "order");
    expectScene("home");
}

TEST_F(OrderScreens, TheHistoryOpensAnOrderWithBareReferencesAndOrdersItAgain)
{
    standIn("store");
    // Promo code and schedule arrive as plain pointers without their contents, so the detail has
    // to leave out both sections instead of reading fields that are not there.
    orders.answer(json::array({order({{"status", 3},
                                      {"promoCode", FakeBackend::pointer("PromoCode", "c1")},
                                      {"schedule", FakeBackend::pointer("OrderSchedule", "x1")},
                                      {"repeatInformation", json::array({{{"completion_time", 5}}})}})}));
    open("orders_history");
    EXPECT_FALSE(phone.shows("Bella"));
    phone.tap("Kod odbioru: 4711");
    expectScene("order");
    EXPECT_FALSE(phone.shows("Kod promocyjny") || phone.shows("Zaplanowane dni"));

    phone.scrollAndTap("zamów ponownie");
    expectScene("store");
    // The store scene must receive the order's store and its product, with the product in first
    // place.
    EXPECT_EQ(standInParams<StoreParams>()->store_object_id, "s1");
    EXPECT_EQ(standInParams<StoreParams>()->products.front().objectId, "p1");
}

TEST_F(OrderScreens, AFailedHistorySaysSoWithoutItsLoader)
{
    orders.failTransport();
    open("orders_history");
    EXPECT_FALSE(showsLoader());
    phone.expect(failureToast());
}

} // namespace
} // namespace fuvo
