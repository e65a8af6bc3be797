/*
 * Turns a product record into the options of a menu row, and answers whether the product and its
 * store take orders. The row and the ordering check share the same test for what is bought, so a
 * product that shows no price cannot be ordered either.
 */
#include "app/ui/menu_row.h"

#include "ui_framework/ui.h"

namespace fuvo {

namespace {

constexpr double statusAlpha = 0.3;

bool isBought(const Product& product)
{
    return product.tag != product_tags::freeDelivery && !isRulePromotion(product);
}

} // namespace

bool hasChoices(const Product& product)
{
    return !product.options.empty() || !product.modifiers.empty();
}

bool isRulePromotion(const Product& product)
{
    // The tag alone is not enough: a promotion whose rule equals the default one counts as bought.
    return product.tag == product_tags::promotion && product.rule != ProductRule{};
}

bool isOrderable(const Product& product)
{
    // Only a stock of exactly 0 blocks the order. A stock of 5 can be ordered and is shown on the
    // row, while a negative one can be ordered but shows no figure.
    return product.status == 0 && product.stock != 0 && isBought(product);
}

bool canOrder(const Store& store)
{
    return store.deliveryType.delivery || store.deliveryType.collect || store.deliveryType.sitin;
}

PricePart statusPrice(const ui_framework::Ui& ui, std::string status)
{
    return {.text = std::move(status), .color = ui.colors.red.withAlpha(statusAlpha)};
}

StoreProductRow::Options menuRowOptions(const ui_framework::Ui& ui, const Product& product, bool hasControls)
{
    PricePart price = product.status == 0 ? PricePart{.text = amountOrNothing(product.price)}
                                          : statusPrice(ui, "chwilowo niedostępne");
    // Set after the choice above, so that free delivery and rule promotions show neither a price
    // nor the unavailable status.
    price.isActive = isBought(product);
    return {.image = RemotePicture::of(product.smallImage()),
            .title = {.text = product.name},
            .description = {.text = product.description},
            .descriptionRows = isRulePromotion(product) ? 3 : 2,
            .price = std::move(price),
            .original_price = {.text = amountOrNothing(product.originalPrice)},
            .add = {.isActive = hasControls},
            .counter = {.isActive = hasControls},
            .stock = {.value = product.stock, .isActive = product.stock > 0},
            .diets = product.diets,
            .markings = product.markings,
            .spice_level = product.spiceLevel,
            .zero_waste = product.categoryObjectId == "zero_waste"};
}

} // namespace fuvo
