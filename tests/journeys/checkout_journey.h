#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/journeys/journey.h"

namespace fuvo {

/// A journey through a store's menu to the checkout and its order, with the steps that a customer takes there.
class CheckoutJourney : public Journey {
protected:
    using json = nlohmann::json;

    explicit CheckoutJourney(LocalBackend::Instance instance = LocalBackend::Instance::shared) : Journey(instance) {}

    void enterStore(std::string_view store);

    void addToBasket(std::string_view product, std::initializer_list<std::string_view> choices = {});

    void goToCheckout();

    void choose(std::string_view row, std::string_view option);

    void answer(std::string_view text);

    void collectInPerson();

    void redeem(std::string_view code);

    void completeAddress(std::string_view street = "Długa", std::string_view building = "5");

    /// Orders for the total that the button must show.
    void order(std::string_view total);

    json storedOrders() { return backend.find("Order", {{"customerObjectId", customerId()}}); }

    /// The customer's one order, which must cost what was shown.
    json expectStoredOrder(std::string_view total);

    void openPaymentPage();
};

} // namespace fuvo
