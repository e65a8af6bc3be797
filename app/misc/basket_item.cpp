#include "app/misc/basket_item.h"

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

} // namespace fuvo
