/*
 * Orders from the demo stores in the ways a customer can: delivered, collected, at a table,
 * planned ahead, for cash or online. A test fills a basket, makes its choices at the checkout and
 * orders for a total that the button must show. It then reads the order back from the backend, so
 * the price on the screen and the stored one are checked against the same number. Others see to it
 * that an interrupted tap sends nothing, and that a payment not completed leaves the basket as it
 * was.
 */
#include "app/app.h"
#include "app/data/glyphs.h"
#include "app/misc/text_forms.h"
#include "tests/journeys/checkout_journey.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

/// At noon of the store's day, which leaves times to plan for today.
struct PlannedCheckoutJourney : CheckoutJourney {
    PlannedCheckoutJourney() : CheckoutJourney(LocalBackend::Instance::ownAtNoon) {}
};

TEST_F(PlannedCheckoutJourney, ATimeAndAnInvoiceChosenBeforeVisitingTheCodesAndTheAddressAreOrdered)
{
    enterStore("PIEROGARNIA U BABCI HELI");
    addToBasket("Pierogi ruskie");
    goToCheckout();
    // On the half hour, and an hour away at least, so that it is offered however long the journey takes.
    using HalfHours = std::chrono::duration<long, std::ratio<1800>>;
    // Rounds up to the next half hour: at 12:10 the hour's margin gives 13:10, which becomes
    // 13:30, while 12:00 sharp gives 13:00.
    const Timestamp time = std::chrono::ceil<HalfHours>(app().platform.clock.now() + 1h);
    const std::string when = app().temp_helper.timestampToString(time);
    choose("Jak najszybciej", "Zaplanuj na dziś");
    phone().tap(when);
    phone().scrollAndTap("FAKTURĘ");
    phone().scrollAndTap("Twoje dane firmowe");
    answer("Smaki Sp. z o.o., NIP 6762461659");

    // The checkout is left twice, here for the codes and below for the address, and what was
    // chosen before must still be there after both.
    phone().scrollAndTap("Dodaj KOD promocyjny");
    expectScene("promo_codes");
    phone().wait(1s);
    phone().pressBack();
    expectScene("checkout");
    completeAddress();
    phone().expect("zamówienie zaplanowane na: \n" + when);
    phone().expect("Smaki Sp. z o.o., NIP 6762461659");
    choose("BLIK", "Gotówką");
    order("29");
    expectScene("thank_you");

    const json stored = expectStoredOrder("29");
    // Both fields must hold the very moment that was tapped as a text, so a slip in time zone or
    // rounding on the way would show.
    EXPECT_EQ(stored["completionTime"], time.time_since_epoch().count());
    EXPECT_EQ(stored["deliveryInformation"]["drop_time"], time.time_since_epoch().count());
    EXPECT_EQ(stored["customerInfo"]["business_information"], "Smaki Sp. z o.o., NIP 6762461659");
}

TEST_F(CheckoutJourney, ADeliveryForCashWithASizeAndOptions)
{
    enterStore("PIZZERIA BELLA WISŁA");
    addToBasket("Margherita", {"42 cm", "Grube", "Pieczarki"});
    goToCheckout();
    completeAddress();
    choose("BLIK", "Gotówką");
    phone().scrollTo("Suma: 50.5 zł");
    order("50.5");
    expectScene("thank_you");

    const json stored = expectStoredOrder("50.5");
    EXPECT_EQ(stored["paymentMethod"], "cash");
    EXPECT_EQ(stored["deliveryPrice"], 6);
    // One pizza with three choices is stored as three entries.
    EXPECT_EQ(stored["products"].size(), 3);
    // Typed as 600100200; the order holds it as a number with the country's 48 in front.
    EXPECT_EQ(stored["customerInfo"]["phone_number"], 48600100200);
    phone().expect("Każde twoje odebrane zamówienie");
    phone().tap("Twoje zamówienia");
    phone().expect(stored["orderId"].get<std::string>());
}

TEST_F(CheckoutJourney, APickupWithAPromoCode)
{
    enterStore("PIZZERIA BELLA WISŁA");
    addToBasket("Spaghetti bolognese");
    goToCheckout();
    collectInPerson();
    choose("BLIK", "Kartą");
    redeem("odbior");
    // The code takes a fifth off the 31 zł of goods, 6.2 zł, and a pickup adds no delivery, which
    // leaves 24.8 zł.
    phone().scrollTo("Kod promocyjny: -6.2 zł");
    order("24.8");
    expectScene("thank_you");
    EXPECT_TRUE(expectStoredOrder("24.8").contains("promoCode"));
}

TEST_F(CheckoutJourney, APromotionAndAVoucher)
{
    enterStore("BURGER SMOKA");
    // The same burger comes twice with another in between, so equal products are not neighbours in
    // the order they were added.
    for (const char* burger : {"Klasyk", "Bekonowy", "Klasyk"})
        addToBasket(burger);
    goToCheckout();
    completeAddress();
    redeem("bon20");
    choose("BLIK", "Gotówką");
    order("64.5");
    expectScene("thank_you");
    expectStoredOrder("64.5");
}

TEST_F(CheckoutJourney, NoOrderIsSentWhenTheAppIsSuspendedUnderTheFinger)
{
    enterStore("PIZZERIA BELLA WISŁA");
    addToBasket("Spaghetti bolognese");
    goToCheckout();
    collectInPerson();
    // Held down and not yet released, so that the suspension falls in the middle of the tap.
    phone().press("zamów: 31 zł");
    phone().suspend();
    phone().wait(8s); // Longer than the confirmation would count down before it sends the order.
    phone().resume();
    phone().release();
    settle();
    EXPECT_FALSE(phone().shows("anuluj"));
    EXPECT_TRUE(storedOrders().empty());

    // The same button must still work afterwards, or the checks above would also pass with a
    // checkout that no longer reacts.
    phone().press("zamów: 31 zł");
    phone().release();
    phone().expect("anuluj");
}

TEST_F(CheckoutJourney, NoOrderIsSentWhenTheBackKeyTakesTheCheckoutFromUnderTheFinger)
{
    enterStore("PIZZERIA BELLA WISŁA");
    addToBasket("Spaghetti bolognese");
    goToCheckout();
    collectInPerson();
    for (const auto lift : {100ms, 1500ms}) { // Within the way back to the store page, and after it.
        SCOPED_TRACE(lift.count());
        phone().press("zamów: 31 zł");
        phone().pressBack();
        phone().wait(lift);
        phone().release();
        phone().wait(1s);
        expectScene("store");
        EXPECT_FALSE(phone().shows("PRZEJDŹ DO KASY"));
        EXPECT_FALSE(phone().shows("anuluj"));
        // Back to the checkout for the next round. Pickup is not chosen again, yet the button has
        // to read 31 zł, so the checkout must have kept it.
        goToCheckout();
    }
    phone().wait(8s); // Longer than the confirmation would count down before it sends the order.
    settle();
    EXPECT_TRUE(storedOrders().empty());
}

TEST_F(CheckoutJourney, AnAddressChangedAtTheCheckoutTakesItsZonesPrice)
{
    enterStore("PIZZERIA BELLA WISŁA");
    addToBasket("Spaghetti bolognese");
    addToBasket("Tiramisu");
    goToCheckout();
    // 47 zł of goods and 6 zł for the delivery. The new address lies in a zone that charges 9 zł,
    // which makes the 56 zł below.
    phone().expect("zamów: 53 zł");
    completeAddress("Bronowicka", "80");
    choose("BLIK", "Gotówką");
    order("56");
    expectScene("thank_you");
    EXPECT_EQ(expectStoredOrder("56")["deliveryPrice"], 9);
}

TEST_F(CheckoutJourney, AZoneThatNamesNoPriceChargesTheStoresOwn)
{
    enterStore("BURGER SMOKA");
    addToBasket("Klasyk");
    goToCheckout();
    completeAddress();
    choose("BLIK", "Gotówką");
    order("36");
    expectScene("thank_you");
    // The goods cost 29 zł, and the 7 zł on top are the store's own price.
    EXPECT_EQ(expectStoredOrder("36")["deliveryPrice"], 7);
}

TEST_F(CheckoutJourney, AFreeDeliveryLeavesADeliveryCodeUnused)
{
    enterStore("SUSHI ŻURAW");
    addToBasket("Zestaw z łososiem");
    goToCheckout();
    completeAddress();
    redeem("dostawa");
    choose("BLIK", "Kartą");
    order("49");
    expectScene("thank_you");
    // The code was accepted at the checkout, but with no delivery price to lower it must not be
    // spent on this order.
    EXPECT_FALSE(expectStoredOrder("49").contains("promoCode"));
}

TEST_F(CheckoutJourney, SeveralScheduledDays)
{
    enterStore("ZIELONE PUDEŁKO");
    addToBasket("Pudełko klasyczne");
    goToCheckout();
    collectInPerson();
    // Pickup came first, along with the phone number and the name; the row now shows that choice
    // and is found by it.
    choose("Odbiór na miejscu", "Dostawa");
    choose("BLIK", "Gotówką");

    phone().scrollAndTap("wybierz datę dostawy");
    // Tapped out of order, so the choice can't depend on the days being picked from first to last.
    for (const int day : {5, 3, 4})
        phone().tap(app().temp_helper.timestampToString(app().platform.clock.now() + std::chrono::days{day}, true));
    phone().tap("Wybierz");
    phone().expect("Zaplanowane na 3 dni");
    phone().wait(600ms);
    // The total covers the three days together, 3 x 59 zł.
    order("177");
    expectScene("thank_you");
    EXPECT_EQ(expectStoredOrder("177")["repeatInformation"].size(), 3);
}

TEST_F(CheckoutJourney, AnOrderToATable)
{
    enterStore("BISTRO POD KASZTANEM");
    addToBasket("Jajka sadzone z bekonem");
    goToCheckout();
    // Nobody has chosen pickup here: this store's checkout opens with it.
    choose("Odbiór na miejscu", "Do stolika");
    choose("BLIK", "Gotówką");
    order("23");
    expectScene("thank_you");
    EXPECT_EQ(expectStoredOrder("23")["deliveryType"], "sitin");
}

TEST_F(CheckoutJourney, AnOnlineOrderIsPaid)
{
    openPaymentPage();
    phone().tap("Zapłać");
    expectScene("thank_you");
    // The status was 100 while the payment page was open, and the payment turns it into 0. The
    // basket is emptied with it.
    EXPECT_EQ(expectStoredOrder("31")["status"], 0);
    EXPECT_TRUE(app().store_basket.isBasketEmpty());
}

TEST_F(CheckoutJourney, AnAbandonedOnlineOrderIsDeleted)
{
    openPaymentPage();
    phone().tap("przerwij płatność");
    phone().expect("Płatność została przerwana");
    phone().answerAlert("ok");
    expectScene("orders");
    EXPECT_THAT(storedOrders(), testing::IsEmpty());
    // The order is gone but the basket stays, so the customer can try again without collecting the
    // products anew.
    EXPECT_FALSE(app().store_basket.isBasketEmpty());
}

TEST_F(CheckoutJourney, AnOnlineOrderRemovedForItsPassedPaymentTimeLeavesTheBasketToOrderAgain)
{
    openPaymentPage();
    const json stored = expectStoredOrder("31");
    // Its time for the payment passes while its page stays open, and the backend's sweep removes it.
    backend.update("Order", stored["objectId"], {{"orderTime", stored["orderTime"].get<double>() - 3600}});
    backend.call("POST", "/jobs/removeAbandonedOrders");
    phone().waitUntil("the order to be removed", [this] { return storedOrders().empty(); });

    phone().tap("Zapłać");
    phone().expect("Czas na płatność minął");
    EXPECT_THAT(phone().alertTexts(),
                testing::ElementsAre("Czas na płatność minął",
                                     "Zamówienie nie zostało złożone i nic nie zostało pobrane. Twój koszyk czeka, "
                                     "możesz zamówić ponownie.",
                                     "ok"));
    phone().answerAlert("ok");
    expectScene("checkout");
    EXPECT_FALSE(app().store_basket.isBasketEmpty());
    EXPECT_THAT(storedOrders(), testing::IsEmpty());

    // The kept basket gives the same total. The check after it accepts a single stored order, so
    // the removed one must not have come back beside the new one.
    order("31");
    phone().expect("Odrzuć płatność");
    EXPECT_EQ(expectStoredOrder("31")["status"], 100);
}

} // namespace
} // namespace fuvo
