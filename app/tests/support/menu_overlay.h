/*
 * Provides a small menu and the steps that put its products into the basket. The products refer to
 * their option groups by id, and the fixture scripts the matching records as the answer to the
 * Product query before a test opens anything. A test then opens a product with openProduct, or
 * goes through the whole purchase with addPizza, and reads the result from `basket` and `total`.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/data/screen_params/store.h"
#include "app/tests/support/records.h"
#include "app/tests/support/test_app.h"

namespace fuvo {

inline constexpr auto addButton = "DODAJ DO KOSZYKA";

inline Product soup()
{
    return {.objectId = "soup", .name = "Żurek", .price = 12.5, .storeObjectId = "store", .tag = "product"};
}

inline Product pizza(std::vector<std::string> groups = {"extras"})
{
    // Each size has a price of its own, different from the base price of 20. The tags "s" and "l"
    // return in the modifiers of the cheese record, which has no entry for "m", so a test can
    // choose a size with or without a special price for the extra.
    return {.objectId = "pizza",
            .name = "Margherita",
            .price = 20,
            .storeObjectId = "store",
            .tag = "product",
            .options = std::move(groups),
            .modifiers = {{"mała", 22, "s"}, {"średnia", 28, "m"}, {"duża", 34.9, "l"}, {"ogromna", 50, "xl", false}}};
}

inline nlohmann::json optionRecords()
{
    // Groups and options come in one flat list, and a group names its options by id. "extras" sets
    // only a maximum, so it may be skipped, while "sauces" asks for at least one. Cheese costs 3
    // but lists 5.2 for "l" and 2 for "s", and garlic has no price at all.
    return nlohmann::json::parse(R"([
        {"objectId": "extras", "name": "Dodatki", "options": ["cheese", "ham", "olives"], "rule": {"maximum": 2}},
        {"objectId": "sauces", "name": "Sosy", "options": ["garlic"], "rule": {"minimum": 1, "maximum": 2}},
        {"objectId": "cheese", "name": "Ser", "price": 3, "tag": "option", "categoryObjectId": "option",
         "modifiers": [{"tag": "l", "price": 5.2}, {"tag": "s", "price": 2}]},
        {"objectId": "ham", "name": "Szynka", "price": 4, "tag": "option", "categoryObjectId": "option"},
        {"objectId": "olives", "name": "Oliwki", "price": 1, "tag": "option", "categoryObjectId": "option"},
        {"objectId": "garlic", "name": "Czosnkowy", "tag": "option", "categoryObjectId": "option"}])");
}

inline StorePtr openStore()
{
    // Opening hours around the clock make the store open whatever time the device's clock shows.
    return std::make_shared<Store>(Store{.isActive = true,
                                         .isOpen = true,
                                         .isVerified = true,
                                         .openingHours = aroundTheClock(),
                                         .deliveryType = {.delivery = true}});
}

/// A small menu, with the steps of putting its products into the basket.
class MenuOverlay : public TestApp {
protected:
    MenuOverlay() { backend.query("Product").answer(optionRecords()); }

    Basket& basket() { return app().store_basket; }
    double total() { return totalPrice(basket().getItems()); }
    void tapOn(std::string_view text) { phone.tapAt(phone.find(text).value().center()); }

    void openProduct(Product product, bool isStoreOpen = true)
    {
        // The callback in the params counts its calls in `attempts`, so a test can tell whether
        // and how often the screen made use of it.
        openFragment("product", {.params = ProductParams{std::make_shared<Product>(std::move(product)), isStoreOpen,
                                                         [this] { ++attempts; }}});
        // Gives the overlay time to open before the next step taps on it.
        phone.wait(500ms);
    }

    // Both arguments are texts as shown on the screen, such as "duża" and "Szynka", not the tags
    // or ids of the records.
    void addPizza(const std::string& size, const std::string& extra)
    {
        openProduct(pizza());
        phone.scrollAndTap(size);
        phone.scrollAndTap(extra);
        phone.tap(addButton);
        phone.wait(400ms);
    }

    // Starts at zero in each test, because GoogleTest makes a new fixture object for every one.
    int attempts = 0;
};

} // namespace fuvo
