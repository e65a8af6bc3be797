/*
 * Refills the sheet from the basket after each removal, and lets every way out pass one closing
 * flag, so that the sheet slides away once before the fragment closes and reports its result.
 */
#include "app/fragments/basket/basket.h"

#include <utility>

namespace fuvo {

void BasketFragment::onCreate()
{
    // Comes before opening, since an empty basket may already start the closing here.
    getProducts();
    if (!isClosing_)
        view_.open();
}

void BasketFragment::onDestroy()
{
    if (params_.callback)
        params_.callback(result_);
}

void BasketFragment::backTouched()
{
    if (!std::exchange(isClosing_, true))
        view_.close([this] { close(); });
}

void BasketFragment::removeUnit(const BasketItem& line)
{
    if (isClosing_)
        return;
    app.store_basket.removeItemByUid(line);
    getProducts();
}

void BasketFragment::goToCheckout()
{
    if (isClosing_)
        return;
    result_ = BasketResult::checkout;
    backTouched();
}

void BasketFragment::getProducts()
{
    BasketItems lines = app.store_basket.getItems();
    // A basket of nothing but automatic lines thus counts as empty.
    std::erase_if(lines, isAutomatic);

    view_.removeAllItems();
    view_.addOrderItems(lines);
    if (lines.empty() && !params_.came_from_store_own_items_button) {
        backTouched();
        showToast(emptiedBasketMessage);
    }
}

} // namespace fuvo
