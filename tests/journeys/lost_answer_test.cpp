#include "tests/journeys/checkout_journey.h"
#include "tests/journeys/network_plug.h"

namespace fuvo {
namespace {

/// The app reaches the backend through a plug that the journey can pull.
class LostAnswerJourney : public CheckoutJourney {
protected:
    LostAnswerJourney() { settings.api.host = plug.address(); }

    /// Orders a plate of spaghetti to collect and pay by card, and returns once the backend has stored it while its
    /// answer waits in the plug.
    void orderWithItsAnswerHeld()
    {
        enterStore("PIZZERIA BELLA WISŁA");
        addToBasket("Spaghetti bolognese");
        goToCheckout();
        collectInPerson();
        choose("BLIK", "Kartą");

        plug.holdAnswers();
        order("31");
        phone().waitUntil("the order to be stored", [this] { return !storedOrders().empty(); });
    }

    NetworkPlug plug{settings.api.host};
};

TEST_F(LostAnswerJourney, AnOrderSentAgainAfterItsAnswerWasLostIsOneOrder)
{
    orderWithItsAnswerHeld();
    plug.pull();
    phone().expect("zamówienie mogło zostać złożone");
    phone().answerAlert("ok");

    plug.putBack();
    order("31");
    expectScene("thank_you");
    expectStoredOrder("31");
}

TEST_F(LostAnswerJourney, AnOrderWhoseAnswerWasLostIsFoundByItsId)
{
    orderWithItsAnswerHeld();
    plug.loseHeldAnswers();
    expectScene("thank_you");
    expectStoredOrder("31");
}

} // namespace
} // namespace fuvo
