/*
 * Shows each product of the basket once and lets the customer add more of it, see its picture or
 * open its page. `getProducts` supplies both the rows and the test for an empty basket. Adding and
 * the product page both get a callback that refreshes the counters on the rows.
 */
#include "app/scenes/basket/basket.h"

#include <algorithm>

#include "app/data/screen_params/store.h"
#include "app/screen/menu_ordering.h"

namespace fuvo {

namespace {

constexpr auto readinessWait = 10ms;

bool hasPage(const Product& product)
{
    // A promotion counts as one of a category only when its rule names that category; other rule
    // promotions still open a page.
    const bool isCategoryPromotion = isRulePromotion(product) && !product.rule.category_object_id.empty();
    return !isCategoryPromotion && product.tag != product_tags::freeDelivery;
}

} // namespace

void BasketScene::onCreate()
{
    BasketItems lines = getProducts();
    // Only the rows leave these lines out: `onShow` asks `getProducts` again and still counts
    // them.
    std::erase_if(lines, [](const BasketItem& line) { return line.tag == product_tags::promotion && line.price == 0; });
    view_.addOrderItems(lines);
}

void BasketScene::onShow()
{
    if (!getProducts().empty() || params<BasketParams>().came_from_store_own_items_button)
        return;
    // The director refuses to go back until the transition that led here is wholly over.
    after(readinessWait, [this] {
        backTouched();
        showToast(emptiedBasketMessage);
    });
}

void BasketScene::add(const BasketItem& line)
{
    addOrChoose(*this, std::make_shared<Product>(line.plainProduct()), app.temp_data.get(temp::store),
                [this] { view_.updateCounters(); });
}

void BasketScene::onRowTouch(const BasketItem& line, bool isOnPicture)
{
    // A touch on the picture zone of a line without a picture falls through to the product page.
    if (isOnPicture && line.imageUrlAdmin)
        view_.showImagePopup(line.imageUrlAdmin);
    else if (hasPage(line))
        showProductPage(line);
}

BasketItems BasketScene::getProducts() const
{
    BasketItems firstLines;
    for (BasketItem& line : app.store_basket.getItemsWithoutVariants()) {
        // Several lines may hold one product, and the first stands for them in basket order: A, B,
        // A gives A, B.
        if (std::ranges::count(firstLines, line.objectId, &BasketItem::objectId) == 0)
            firstLines.push_back(std::move(line));
    }
    return firstLines;
}

void BasketScene::showProductPage(const BasketItem& line)
{
    openProduct(*this, std::make_shared<Product>(line.plainProduct()), app.temp_data.get(temp::store),
                [this] { view_.updateCounters(); });
}

} // namespace fuvo
