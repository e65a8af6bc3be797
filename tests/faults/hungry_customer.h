#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/order_form.h"
#include "platform/driver/visible_texts.h"

namespace fuvo {

class TownPhone;

/// Someone who wants dinner delivered. Wherever the app stands, they do the one thing that brings an order nearer; so
/// they try again whatever has failed.
class HungryCustomer {
public:
    HungryCustomer(TownPhone& phone, PaymentMethod payment) : town_(phone), payment_(payment) {}

    void takeStep();

    /// Takes steps until the app thanks for an order. Throws when it never does.
    void order();

    /// Whether the app is on a screen that follows an order.
    [[nodiscard]] bool hasArrived() const;

private:
    void answerAlert();
    void enterAddress();
    void fillBasket();
    void checkOut();
    void startOver();

    [[nodiscard]] const platform::VisibleText* find(std::string_view text) const;
    /// These answer false, having done nothing, when there is nothing to tap or to fill in.
    bool tap(std::string_view text);
    bool fill(std::string_view placeholder, std::string_view text);
    /// Scrolls on, and at the list's end goes back.
    void lookFurther();

    TownPhone& town_;
    PaymentMethod payment_;
    std::vector<platform::VisibleText> texts_; ///< What is on the screen at the start of the step.
};

} // namespace fuvo
