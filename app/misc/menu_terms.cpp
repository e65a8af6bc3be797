#include "app/misc/menu_terms.h"

#include <algorithm>
#include <tuple>

#include "app/misc/opening_hours.h"

namespace fuvo {

namespace {

auto termsOf(const Product& offer)
{
    return std::tie(offer.objectId, offer.tag, offer.promotionTag, offer.price, offer.rule);
}

bool isOption(const Product& product)
{
    return product.tag == product_tags::option || product.tag == product_tags::variant;
}

const Product* find(const ProductList& products, std::string_view objectId)
{
    const auto product = std::ranges::find(products, objectId, &Product::objectId);
    return product == products.end() ? nullptr : product->get();
}

const ProductModifier* sizeAt(const Product& product, std::optional<int> index)
{
    return index && *index >= 0 && *index < std::ssize(product.modifiers) ? &product.modifiers[*index] : nullptr;
}

const ProductModifier* sizeTagged(const Product& option, std::string_view tag)
{
    const auto size = std::ranges::find(option.modifiers, tag, &ProductModifier::tag);
    return tag.empty() || size == option.modifiers.end() ? nullptr : &*size;
}

std::optional<double> priceOf(const Product& product, const ProductModifier* size)
{
    return size && size->price ? size->price : product.price;
}

/// Nothing when the menu does not have the size that the row names.
std::optional<double> productPrice(const Product& product, std::optional<int> sizeIndex)
{
    const ProductModifier* size = sizeAt(product, sizeIndex);
    return sizeIndex && !size ? std::nullopt : priceOf(product, size);
}

/// The order names a size by its position, so an option is priced for the size at that position on the menu now.
std::optional<double> optionPrice(const Product& option, const BasketItem& optionRow, const BasketItem& productRow,
                                  const ProductList& products)
{
    const Product* product = find(products, productRow.objectId);
    const ProductModifier* size = product ? sizeAt(*product, productRow.modifier) : nullptr;
    return priceOf(option, sizeTagged(option, size ? std::string_view{size->tag} : optionRow.modifier_tag));
}

bool isInHiddenCategory(const Product& product, const CategoryList& categories, Timestamp now, int hour)
{
    const auto category = std::ranges::find(categories, product.categoryObjectId, &Category::objectId);
    return category != categories.end() && !opening_hours::isCategoryAvailable(category->rule, now, hour);
}

} // namespace

ProductList inShownCategories(ProductList products, const CategoryList& categories, Timestamp now, int hour)
{
    std::erase_if(products,
                  [&](const ProductPtr& product) { return isInHiddenCategory(*product, categories, now, hour); });
    return products;
}

ProductList inHiddenCategories(ProductList products, const CategoryList& categories, Timestamp now, int hour)
{
    std::erase_if(products,
                  [&](const ProductPtr& product) { return !isInHiddenCategory(*product, categories, now, hour); });
    return products;
}

ProductList availableProducts(ProductList products, const platform::LocalTime& now)
{
    std::erase_if(products, [&now](const ProductPtr& product) {
        return !opening_hours::isProductAvailable(product->availabilityTimes, now);
    });
    return products;
}

BasketItems outdatedRows(BasketItems basket, const ProductList& products)
{
    std::erase_if(basket, [&products](const BasketItem& row) {
        const auto isItsOffer = [added = row.plainProduct()](const ProductPtr& product) {
            return termsOf(*product) == termsOf(added);
        };
        return !isAutomatic(row) || std::ranges::any_of(products, isItsOffer);
    });
    return basket;
}

BasketItems repricedRows(BasketItems basket, const ProductList& products)
{
    for (auto row = basket.begin(); row != basket.end(); ++row) {
        const Product* product = find(products, row->objectId);
        if (!product)
            continue;
        const auto parent = std::find_if(basket.begin(), row, [&row](const BasketItem& earlier) {
            return earlier.uid == row->uid && !isOption(earlier);
        });
        // A multi-item promotion counts the units of its category. A record without one is more likely spoilt.
        if (!product->categoryObjectId.empty())
            row->categoryObjectId = product->categoryObjectId;
        const std::optional<double> price = isOption(*product) && parent != row
                                                ? optionPrice(*product, *row, *parent, products)
                                                : productPrice(*product, row->modifier);
        // A record without a price is more likely spoilt on its way than free.
        if (price)
            row->price = price;
    }
    return basket;
}

} // namespace fuvo
