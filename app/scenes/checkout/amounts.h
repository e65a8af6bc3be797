#pragma once

#include <optional>

#include "app/data/records/order_form.h"
#include "app/misc/basket_item.h"

// What an order costs. The backend prices it by the same rules (backend/cloud/pricing.js), so that the price shown is
// the price charged: change them only together.

namespace fuvo::checkout {

struct DeliveryTerms {
    double price = 0; ///< For one day.
    double minimumOrder = 0;
    FreeDeliveryThreshold threshold;
    double distance = 0;
};

/// The customer's promo codes as they stand to one order.
struct CodeOffer {
    PromoCodeList available;
    PromoCodeList unavailable; ///< They need a larger order.

    [[nodiscard]] bool isEmpty() const { return available.empty() && unavailable.empty(); }
    /// Null unless it is available.
    [[nodiscard]] const PromoCodeRedeemed* find(std::string_view objectId) const;
};

/// What a delivery lacks, to hundredths; nothing where it lacks nothing.
struct Shortfalls {
    std::optional<double> minimumOrder;
    std::optional<double> freeDelivery;
};

/// The basket's value for all the days of the order.
[[nodiscard]] double goodsValue(const OrderForm& form, const BasketItems& basket);

/// Fills in the form's amounts. A chosen code that no longer fits is dropped, and unless the customer declined them
/// all, the first that fits stands in for none.
void workOutAmounts(OrderForm& form, const BasketItems& basket, const DeliveryTerms& terms, const CodeOffer& codes);

/// Null declines every code.
void chooseCode(OrderForm& form, const PromoCodeRedeemed* code);
void forgetCode(OrderForm& form);

[[nodiscard]] double amountToPay(const OrderForm& form);

/// What has to reach the minimum order: the goods less their discounts, or the goods alone with a voucher.
[[nodiscard]] double minimumOrderBase(const OrderForm& form);

/// For the form's hints, which leave the promo code's discount out of account. Each counts from the base that its
/// limit is held against: the minimum-order base, and the goods for free delivery.
[[nodiscard]] Shortfalls shortfallsOf(OrderForm form, const DeliveryTerms& terms);

} // namespace fuvo::checkout
