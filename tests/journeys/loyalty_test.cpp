#include "app/app.h"
#include "app/data/glyphs.h"
#include "app/data/requests/orders.h"
#include "tests/journeys/journey.h"

namespace fuvo {
namespace {

class LoyaltyJourney : public Journey {
protected:
    void SetUp() override { arriveOnFeed(); }

    void open(const std::string& scene)
    {
        app().goTo(scene);
        expectScene(scene);
        settle();
    }

    /// Two plates of spaghetti for 62 zł, to collect. Answers the order's id.
    std::string placeOrder(const std::string& promoCodeId = {})
    {
        std::optional<PlacedOrder> placed;
        const platform::Lifetime waiting;
        app().api.get(requests::order, waiting,
                      {.query = {.delivery_address = {.phone_number = "48600100200"},
                                 .selected_delivery_type = DeliveryType::collect,
                                 .selected_payment_method = PaymentMethod::cash,
                                 .item_object_id = {{.objectId = "pizzeria-spaghetti", .quantity = 2}},
                                 .store_object_id = "pizzeria",
                                 .promo_code_object_id = promoCodeId},
                       .onSuccess = [&placed](const PlacedOrder& answer) { placed = answer; }});
        phone().waitUntil("the order", [&placed] { return placed.has_value(); });
        return placed->objectId;
    }

    void addCode(std::string_view code)
    {
        phone().tap(glyphs::plus);
        phone().type("KOD", code);
        phone().tap("Zapisz");
        phone().expectNo("Wpisz kod promocyjny");
    }
};

TEST_F(LoyaltyJourney, ACompletedOrderEarnsPointsThatBuyAReward)
{
    const std::string order = placeOrder();
    open("rewards");
    phone().expect("Punkty: 0");
    phone().tap("Kawa na wynos");
    phone().tap("ODBIERZ ZA 3 punktów");
    phone().expect("Nie masz wystarczającej liczby punktów");
    phone().tap("ok");

    backend.order(order, {"complete"});
    returnToFeed();
    open("rewards");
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

    const std::pair<const char*, const char*> refusals[] = {{"pizza15", "ten kod już został użyty przez ciebie"},
                                                            {"nieznany", "kod promocyjny nie istnieje"},
                                                            {"lato", "promocja się skończyła"},
                                                            {"pierwsi", "promocja się wyczerpała"}};
    for (const auto& [code, toast] : refusals) {
        addCode(code);
        phone().expect(toast);
        phone().expectNo(toast);
    }

    returnToFeed();
    const PromoCodeList kept = app().promo_codes.getAvailable("pizzeria", 62, DeliveryType::collect);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(backend.get("Order", placeOrder(kept.front().objectId))["orderValue"], 47);
    open("promo_codes");
    phone().expect("Nie masz aktywnych kodów promocyjnych.");
}

} // namespace
} // namespace fuvo
