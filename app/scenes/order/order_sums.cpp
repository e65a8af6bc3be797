/*
 * Works out the cost of the ordered lines and writes the bill as ready lines of text. The bill
 * starts from productsValue, lists delivery and discounts under it, and ends with a total taken
 * from the order's own value when there is one.
 */
#include "app/scenes/order/order_sums.h"

#include <algorithm>

#include "app/misc/promo_codes.h"
#include "app/misc/text_forms.h"
#include "app/services/promo.h"

namespace fuvo {

double productsValue(const Order& order)
{
    double oneDay = 0;
    for (const OrderProduct& line : order.products) {
        // The promotion's line carries a discount as a positive price, which sumLines prints with
        // a minus, so it must not be added to the cost.
        if (line.tag != product_tags::promotion)
            oneDay += line.price * line.quantity;
    }
    // An order without repeat entries counts as one day: lines worth 40 give 40 with no entries
    // and 120 with three.
    return oneDay * static_cast<double>(std::max<std::size_t>(order.repeatInformation.size(), 1));
}

std::vector<std::string> sumLines(const Order& order)
{
    std::vector<std::string> lines;
    const auto add = [&lines](const std::string& label, double amount) {
        lines.push_back(label + numberText(amount) + " zł");
    };
    // Without a promo code the discount is 0 and the code is never dereferenced; a discount of 0
    // adds no line.
    const auto addCodeDiscount = [&](auto discountOn, double amount) {
        if (const double discount = order.promoCode ? discountOn(*order.promoCode, amount) : 0; discount > 0)
            add("Kod promocyjny: -", discount);
    };

    const double products = productsValue(order);
    add("Produkty: ", products);
    if (order.deliveryType == DeliveryType::delivery) {
        add("Dostawa: ", order.deliveryPrice);
        addCodeDiscount(PromoCodes::calculateDeliveryDiscountValue, order.deliveryPrice);
    }
    addCodeDiscount(PromoCodes::calculateOrderDiscountValue, products);
    if (const OrderProduct* promotion = Promo::getPromoProduct(order.products); promotion && promotion->price != 0)
        add(promotion->name + ": -", promotion->price);

    // The discounts listed above are not subtracted again. Products of 60 with a code worth 10 and
    // an order value of 50, plus 8 for delivery, give 58.
    add("Suma: ", order.orderValue.value_or(products) + order.deliveryPrice);
    // Appended to the last line, so nothing may be added between the total and this step.
    lines.back() += order.paymentStatus == 0 ? " (PŁATNE PRZY ODBIORZE)" : " (ZAPŁACONE)";
    return lines;
}

} // namespace fuvo
