/*
 * Sums up a basket's rows as units, as money and as days of stock. Automatic rows are left out of
 * the units but not of the price, where a row without one adds 0.
 */
#include "app/misc/basket_item.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace fuvo {

int countedQuantity(const BasketItems& items)
{
    int count = 0;
    for (const BasketItem& item : items)
        count += isAutomatic(item) ? 0 : item.quantity;
    return count;
}

double totalPrice(const BasketItems& items)
{
    double total = 0;
    for (const BasketItem& item : items)
        total += item.price.value_or(0) * item.quantity;
    return total;
}

std::optional<int> daysInStock(const BasketItems& items)
{
    struct Demand {
        int units = 0;
        int stock = 0;
    };
    // Grouped by product, since several rows can draw on one stock: rows of 2 and 1 units with a
    // stock of 7 allow 7 / 3 = 2 days.
    std::map<std::string_view, Demand> limited;
    for (const BasketItem& item : items) {
        if (item.stock != Product::unlimitedStock) {
            Demand& demand = limited[item.objectId];
            demand.units += item.quantity;
            demand.stock = item.stock;
        }
    }
    std::optional<int> days;
    for (const auto& [objectId, demand] : limited) {
        const int allowed = demand.units > 0 ? std::max(demand.stock, 0) / demand.units : 0;
        // The scarcest product decides; the first one is compared with itself.
        days = std::min(days.value_or(allowed), allowed);
    }
    return days;
}

} // namespace fuvo
