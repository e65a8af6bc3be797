/*
 * Works out what the first multi-item promotion among the rows takes off, provided that it covers
 * the chosen delivery type.
 */
#include "app/services/promo.h"

#include <algorithm>
#include <limits>

namespace fuvo {
namespace {

// Rows of 2 units at 30 and 1 unit at 20, under a percent rule with a minimum of 3 and a value of
// 0.5, give 20 * 0.5 = 10. A missing price counts as 0.
double discountUnder(const ProductRule& rule, const BasketItems& rows)
{
    int units = 0;
    double lowestPrice = std::numeric_limits<double>::infinity();
    for (const BasketItem& row : rows) {
        if (rule.category_object_id.empty() || row.categoryObjectId == rule.category_object_id) {
            units += row.quantity;
            lowestPrice = std::min(lowestPrice, row.price.value_or(0));
        }
    }
    // At least one unit is required even if the rule asks for none, which keeps the infinite
    // starting price out of the result.
    if (units < std::max(rule.minimum_item_count, 1) || rule.discount_type == DiscountType::none)
        return 0;
    return rule.discount_type == DiscountType::percent ? lowestPrice * rule.discount_value : rule.discount_value;
}

} // namespace

Promo::Discount Promo::getMultiItemDiscount(const BasketItems& rows, std::optional<DeliveryType> type)
{
    const BasketItem* promotion = getPromoProduct(rows, multiItemDiscount);
    if (!promotion || !type || !covers(promotion->rule.delivery_type, *type))
        return {};

    const double amount = discountUnder(promotion->rule, rows);
    return {amount, amount > 0 ? promotion->name : ""};
}

} // namespace fuvo
