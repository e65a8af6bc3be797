/*
 * Follows a customer's points and promo codes from an order to their use, comparing what the
 * screens show with what the backend stores. Orders are placed straight through the app's API and
 * completed from the store's side, and the app is then relaunched so that it starts from the new
 * state. Each test begins as a new customer on the feed.
 */
#include "app/app.h"
#include "app/data/glyphs.h"
#include "app/data/requests/orders.h"
#include "tests/journeys/journey.h"

namespace fuvo {
namespace {

using namespace std::chrono_literals;

class LoyaltyJourney : public Journey {
protected:
    void SetUp() override { arriveOnFeed(); }

    // Goes to the scene directly instead of through the menus, then lets its requests end so that
    // the checks see loaded data.
    void open(const std::string& scene)
    {
        app().goTo(scene);
        expectScene(scene);
        settle();
    }

    void addCode(std::string_view code)
    {
        phone().tap(glyphs::plus);
        phone().type("KOD", code);
        phone().tap("Zapisz");
        // The prompt has to be gone before the next step, or the following tap could meet the form
        // instead of the list.
        phone().expectNo("Wpisz kod promocyjny");
        phone().wait(600ms);
    }
};

TEST_F(LoyaltyJourney, ACompletedOrderEarnsPointsThatBuyAReward)
{
    const std::string order = placeOrder().objectId;
    open("rewards");
    phone().expect("Punkty: 0");
    phone().tap("Kawa na wynos");
    // The reward costs 3 points and the balance is 0, so the app must refuse.
    phone().tap("ODBIERZ ZA 3 punktów");
    phone().expect("Nie masz wystarczającej liczby punktów");
    phone().tap("ok");

    backend.order(order, {"complete"});
    returnToFeed();
    open("rewards");
    // The completed order brought 6 points; the reward takes 3 of them, which leaves the 3
    // expected at the end.
    phone().expect("Punkty: 6");
    phone().tap("Kawa na wynos");
    phone().tap("ODBIERZ ZA 3 punktów");
    phone().tap("tak, odbieram");
    phone().expect("Odebrane!");
    phone().expectNo("ODBIERZ ZA");
    phone().tap("moje nagrody");
    expectScene("rewards_redeemed");

    phone().tap("ważne do:");
    phone().tap("AKTYWUJ NAGRODĘ");
    phone().tap("Aktywuj");
    phone().expect("Kod odbioru");
    // The search is by customer because the backend keeps other customers' records too. The code
    // on the screen must be the stored one.
    const nlohmann::json redeemed = backend.find("RewardRedeemed", {{"userObjectId", customerId()}});
    ASSERT_EQ(redeemed.size(), 1);
    EXPECT_EQ(redeemed[0]["state"], "used");
    phone().expect(redeemed[0]["code"].get<std::string>());
    phone().tap("ok");
    phone().expect("ZOBACZ INFORMACJE NAGRODY");

    phone().pressBack();
    phone().expect("Kawa na wynos | UŻYTY");
    phone().pressBack();
    phone().expect("Punkty: 3");
}

TEST_F(LoyaltyJourney, APromoCodeIsAddedOnceAndGoesWithItsLastUse)
{
    open("promo_codes");
    phone().expect("Nie masz aktywnych kodów promocyjnych.");
    addCode("Pizza15");
    phone().expect("PIZZA15 | 15 zł na pizzę");
    phone().expect("minimalna kwota zamówienia: 60 zł\nwartość zniżki: 15 zł");

    // The first code is the one just added, in lower case, so its refusal also shows that case
    // makes no difference.
    const std::pair<const char*, const char*> refusals[] = {{"pizza15", "ten kod już został użyty przez ciebie"},
                                                            {"nieznany", "kod promocyjny nie istnieje"},
                                                            {"lato", "promocja się skończyła"},
                                                            {"pierwsi", "promocja się wyczerpała"}};
    for (const auto& [code, toast] : refusals) {
        addCode(code);
        phone().expect(toast);
        // Each message must disappear before the next code is tried.
        phone().expectNo(toast);
    }

    returnToFeed();
    const PromoCodeList kept = app().promo_codes.getAvailable("pizzeria", 62, DeliveryType::collect);
    ASSERT_EQ(kept.size(), 1);
    // The order of 62 zł is above the code's minimum of 60 zł, so 15 zł comes off and 47 is
    // stored. That was its last use, hence the empty list below.
    EXPECT_EQ(backend.get("Order", placeOrder(kept.front().objectId).objectId)["orderValue"], 47);
    open("promo_codes");
    phone().expect("Nie masz aktywnych kodów promocyjnych.");
}

} // namespace
} // namespace fuvo
