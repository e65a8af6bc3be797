/*
 * Prices an order form and tells what is to be paid and what is lacking to a limit.
 * `workOutAmounts` has to run first: it sets the goods, the delivery and the discounts in an order
 * where later amounts use earlier ones. `amountToPay`, `minimumOrderBase` and `shortfallsOf` then
 * work from the form's stored amounts and do not look at the basket again.
 */
#include "app/scenes/checkout/amounts.h"

#include <algorithm>

#include "app/misc/promo_codes.h"
#include "app/services/promo.h"
#include "platform/core/geometry.h"

namespace fuvo::checkout {

namespace {

constexpr std::string_view voucherTag = "voucher";

double rounded(double amount, double stepsPerUnit)
{
    // With 100 steps per unit, 7.128 becomes 712.8, then 713, then 7.13.
    return platform::roundHalfUp(amount * stepsPerUnit) / stepsPerUnit;
}

/// Drops the noise of binary fractions, which would show (100.1 - 100 is 0.0999…94) and would miss a limit that is
/// exactly met (3 × 16.9 is less than 50.7).
double tidy(double amount)
{
    return rounded(amount, 1e9);
}

double dayCount(const OrderForm& form)
{
    // An order without repeats has an empty list and still counts as one day.
    return static_cast<double>(std::max<std::size_t>(form.repeat_information.size(), 1));
}

bool isDeliveryFree(double goods, const BasketItems& basket, const FreeDeliveryThreshold& threshold)
{
    // Meeting the threshold exactly is enough, and a free-delivery product in the basket works
    // even when the threshold is not active.
    return (threshold.is_active && goods >= threshold.value) ||
           std::ranges::find(basket, product_tags::freeDelivery, &Product::tag) != basket.end();
}

const PromoCodeRedeemed* settleCode(OrderForm& form, const CodeOffer& codes)
{
    // Tested before the empty list, which would clear the mark: the customer's refusal then holds
    // even if codes become available later.
    if (form.promo_code_object_id == declinedPromoCode)
        return nullptr;
    if (codes.available.empty()) {
        forgetCode(form);
        return nullptr;
    }
    const PromoCodeRedeemed* chosen = codes.find(form.promo_code_object_id);
    const PromoCodeRedeemed* code = chosen ? chosen : &codes.available.front();
    chooseCode(form, code);
    // Points into `codes.available`, so it is good only as long as that list is unchanged.
    return code;
}

} // namespace

const PromoCodeRedeemed* CodeOffer::find(std::string_view objectId) const
{
    const auto code = std::ranges::find(available, objectId, &PromoCodeRedeemed::objectId);
    return code == available.end() ? nullptr : &*code;
}

double goodsValue(const OrderForm& form, const BasketItems& basket)
{
    return tidy(totalPrice(basket) * dayCount(form));
}

void workOutAmounts(OrderForm& form, const BasketItems& basket, const DeliveryTerms& terms, const CodeOffer& codes)
{
    const Promo::Discount promotion = Promo::getMultiItemDiscount(basket, form.selected_delivery_type);
    form.promotion_discount = promotion.amount;
    form.promotion_name = promotion.name;
    // Set before the delivery and the code, since the free-delivery threshold and the order
    // discount are both worked out from it.
    form.total_order_cost = goodsValue(form, basket);

    const bool isDelivery = form.selected_delivery_type == DeliveryType::delivery;
    const bool paysDelivery = isDelivery && !isDeliveryFree(form.total_order_cost, basket, terms.threshold);
    // The price is for one day: 8 over three days is 24.
    form.delivery_price = paysDelivery ? terms.price * dayCount(form) : 0;
    form.delivery_information.distance = isDelivery ? terms.distance : 0;

    const PromoCodeRedeemed* code = settleCode(form, codes);
    form.order_discount = code ? PromoCodes::calculateOrderDiscountValue(code->parent, form.total_order_cost) : 0;
    // Uses the delivery price settled above, so free delivery passes 0 here.
    form.delivery_discount = code ? PromoCodes::calculateDeliveryDiscountValue(code->parent, form.delivery_price) : 0;
}

void chooseCode(OrderForm& form, const PromoCodeRedeemed* code)
{
    // `declinedPromoCode` keeps `settleCode` from picking a code, whereas the empty id left by
    // `forgetCode` lets it take the first available one.
    form.promo_code_object_id = code ? std::string_view{code->objectId} : declinedPromoCode;
    form.promo_code_tag = code ? code->parent.tag : "";
}

void forgetCode(OrderForm& form)
{
    form.promo_code_object_id.clear();
    form.promo_code_tag.clear();
}

double amountToPay(const OrderForm& form)
{
    const double amount = form.total_order_cost + form.delivery_price - form.delivery_discount - form.order_discount -
                          form.promotion_discount;
    // Discounts larger than the cost end at zero: 30 less 40 is 0, not -10.
    return std::max(0.0, tidy(amount));
}

double minimumOrderBase(const OrderForm& form)
{
    if (form.promo_code_tag == voucherTag)
        return form.total_order_cost;
    // Goods of 60 with 15 off count as 45 here, but as 60 with a voucher.
    return std::max(0.0, tidy(form.total_order_cost - form.order_discount - form.promotion_discount));
}

Shortfalls shortfallsOf(OrderForm form, const DeliveryTerms& terms)
{
    if (form.selected_delivery_type != DeliveryType::delivery)
        return {};
    // `form` is a copy, so the caller's discount stays.
    form.order_discount = 0;
    const auto lackOf = [](double base, double goal) {
        // A base equal to the goal lacks nothing, while 42.5 against 50 gives 7.5.
        return base < goal ? std::optional{rounded(goal - base, 100)} : std::nullopt;
    };
    // The threshold is met by the goods, whatever a promotion takes off them.
    const bool canBecomeFree = terms.threshold.is_active && form.delivery_price > 0;
    return {.minimumOrder = lackOf(minimumOrderBase(form), terms.minimumOrder),
            .freeDelivery = canBecomeFree ? lackOf(form.total_order_cost, terms.threshold.value) : std::nullopt};
}

} // namespace fuvo::checkout
