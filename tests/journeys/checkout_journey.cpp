/*
 * Turns a customer's way from the feed to an order into steps that tests string together. They
 * depend on the scene they start from: enterStore ends in the store, where addToBasket fills the
 * basket that goToCheckout then opens, and the remaining steps begin at the checkout. The fixed
 * waits give overlays time to slide away, so that the next tap reaches the screen below.
 */
#include "tests/journeys/checkout_journey.h"

#include "app/app.h"
#include "app/data/glyphs.h"
#include "app/misc/text_forms.h"

namespace fuvo {

using namespace std::chrono_literals;

void CheckoutJourney::enterStore(std::string_view store)
{
    arriveOnFeed();
    phone().tap(glyphs::search);
    expectScene("stores");
    // Searches by the first word alone, "PIZZERIA" for "PIZZERIA BELLA WISŁA", and then taps the
    // full name. A name without a space is typed whole.
    phone().insertText(store.substr(0, store.find(' ')));
    phone().wait(1s);
    phone().tap(store);
    expectScene("store");
    settle();
}

void CheckoutJourney::addToBasket(std::string_view product, std::initializer_list<std::string_view> choices)
{
    phone().scrollAndTap(product);
    phone().expect("DODAJ DO KOSZYKA");
    phone().wait(500ms);
    for (const std::string_view choice : choices)
        phone().scrollAndTap(choice);
    phone().tap("DODAJ DO KOSZYKA");
    phone().expectNo("DODAJ DO KOSZYKA");
    phone().wait(500ms); // The overlay still takes taps after its button has slid off the screen.
}

void CheckoutJourney::goToCheckout()
{
    phone().tap("KOSZYK");
    phone().tap("PRZEJDŹ DO KASY");
    expectScene("checkout");
}

// The row is found by the value it shows now, such as "BLIK", so a second choice in the same row
// has to name the first one's result.
void CheckoutJourney::choose(std::string_view row, std::string_view option)
{
    phone().scrollAndTap(row);
    phone().expect("Zamknij");
    phone().tap(option);
    phone().wait(600ms);
}

void CheckoutJourney::answer(std::string_view text)
{
    phone().expect("Zapisz");
    phone().wait(500ms);
    phone().insertText(text);
    phone().tap("Zapisz");
    phone().wait(600ms);
    settle();
}

void CheckoutJourney::collectInPerson()
{
    choose("Dostawa", "Odbiór na miejscu");
    phone().scrollAndTap("numeru telefonu");
    answer("600100200");
    phone().scrollAndTap("podaj imię i nazwisko");
    answer("Ola Nowak");
}

void CheckoutJourney::redeem(std::string_view code)
{
    phone().scrollAndTap("Dodaj KOD promocyjny");
    expectScene("promo_codes");
    phone().tap(glyphs::plus);
    answer(code);
    phone().wait(1s);
    phone().pressBack();
    expectScene("checkout");
}

void CheckoutJourney::completeAddress(std::string_view street, std::string_view building)
{
    phone().scrollAndTap("podaj numer telefonu");
    expectScene("my_location");
    phone().type("Ulica", street);
    phone().type("Nr budynku", building);
    phone().type("tel.", "600100200");
    phone().tap("Zapisz");
    phone().answerAlert("potwierdzam");
    expectScene("checkout");
}

void CheckoutJourney::order(std::string_view total)
{
    phone().tap("zamów: " + std::string{total} + " zł");
    // The cancel button shows that the confirmation is up, so the second tap lands there.
    phone().expect("anuluj");
    phone().tap("zamów");
}

CheckoutJourney::json CheckoutJourney::expectStoredOrder(std::string_view total)
{
    const json orders = storedOrders();
    EXPECT_EQ(orders.size(), 1);
    // The check above doesn't stop the test, but with no order at all this throws.
    const json& stored = orders.at(0);
    // The two parts are stored apart: 44.5 for the goods and 6 for the delivery make "50.5".
    EXPECT_EQ(numberText(stored["orderValue"].get<double>() + stored["deliveryPrice"].get<double>()), total);
    return stored;
}

void CheckoutJourney::openPaymentPage()
{
    enterStore("PIZZERIA BELLA WISŁA");
    addToBasket("Spaghetti bolognese");
    goToCheckout();
    collectInPerson();
    order("31");
    phone().expect("Odrzuć płatność");
    EXPECT_EQ(expectStoredOrder("31")["status"], 100);
}
} // namespace fuvo
