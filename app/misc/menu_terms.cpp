#include "app/misc/menu_terms.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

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

/// The tag of the size that the customer chose, from the sizes that the row was given with it.
std::string_view chosenSizeTag(const BasketItem& row)
{
    const ProductModifier* size = sizeAt(row, row.modifier);
    return size ? std::string_view{size->tag} : std::string_view{};
}

/// The place on the menu now of the row's size: that of its tag, or its own place where the sizes carry no tags.
/// Nothing when the menu has no such size, or none at all for a row without one.
std::optional<int> servedSizeIndex(const Product& product, const BasketItem& row)
{
    if (!row.modifier)
        return std::nullopt;
    const std::string_view tag = chosenSizeTag(row);
    if (tag.empty())
        return sizeAt(product, row.modifier) ? row.modifier : std::nullopt;
    const auto size = std::ranges::find(product.modifiers, tag, &ProductModifier::tag);
    return size == product.modifiers.end() ? std::nullopt
                                           : std::optional{static_cast<int>(size - product.modifiers.begin())};
}

/// The row of the product that an option row was chosen with, or null. The backend takes a row for an option only
/// after its product's row, and otherwise reads it as a product of its own.
const BasketItem* productRowOf(const Product& product, const BasketItems& basket, BasketItems::const_iterator row)
{
    if (!isOption(product))
        return nullptr;
    const auto parent = std::find_if(basket.begin(), row, [&row](const BasketItem& earlier) {
        return earlier.uid == row->uid && !isOption(earlier);
    });
    return parent == row ? nullptr : &*parent;
}

std::optional<double> optionPrice(const Product& option, const BasketItem& optionRow, const BasketItem& productRow)
{
    const std::string_view tag = chosenSizeTag(productRow);
    return priceOf(option, sizeTagged(option, tag.empty() ? std::string_view{optionRow.modifier_tag} : tag));
}

/// Whether the menu serves the row's product, and as a product its size too.
bool isServed(const BasketItems& basket, BasketItems::const_iterator row, const ProductList& served)
{
    const Product* product = find(served, row->objectId);
    if (!product)
        return false;
    if (productRowOf(*product, basket, row) || !row->modifier)
        return true;
    const std::optional<int> index = servedSizeIndex(*product, *row);
    return index && product->modifiers[*index].is_active;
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

ProductList currentProducts(ProductList products, Timestamp now)
{
    // The backend serves a product until its end date, and not at it.
    std::erase_if(products, [now](const ProductPtr& product) {
        return product->expirationDate && *product->expirationDate <= now;
    });
    return products;
}

BasketItems unservedRows(const BasketItems& basket, const ProductList& menu, const ProductList& served, int days)
{
    const bool isSound =
        std::ranges::none_of(menu, [](const ProductPtr& product) { return product->objectId.empty(); });
    std::vector<std::string_view> uids;
    for (const BasketItem& row : basket) {
        if (std::ranges::find(uids, row.uid) == uids.end())
            uids.push_back(row.uid);
    }
    std::vector<std::string_view> unserved;
    std::map<std::string_view, int> stockTaken;
    for (const std::string_view uid : uids) {
        // A row that the app added by itself, and that the menu no longer offers, is `outdatedRows`'s. Where the menu
        // offers it, it takes stock as the customer's rows do.
        const bool isAddedByApp =
            std::ranges::all_of(basket, [uid](const BasketItem& row) { return row.uid != uid || isAutomatic(row); });
        bool isWhole = true;
        std::map<std::string_view, int> taken = stockTaken;
        for (auto row = basket.begin(); row != basket.end(); ++row) {
            if (row->uid != uid || (!isSound && !find(menu, row->objectId)))
                continue;
            if (isAddedByApp && !find(served, row->objectId))
                continue;
            if (!isAddedByApp && !isServed(basket, row, served)) {
                isWhole = false;
                break;
            }
            // Every day of a repeated order takes its units again.
            const Product& product = *find(served, row->objectId);
            int& units = taken[row->objectId];
            units += row->quantity * days;
            if (product.stock != Product::unlimitedStock && units > product.stock)
                isWhole = false;
        }
        if (isWhole)
            stockTaken = std::move(taken);
        else
            unserved.push_back(uid);
    }
    BasketItems rows;
    std::ranges::copy_if(basket, std::back_inserter(rows),
                         [&unserved](const BasketItem& row) { return std::ranges::count(unserved, row.uid) > 0; });
    return rows;
}

BasketItems repricedRows(BasketItems basket, const ProductList& products)
{
    for (auto row = basket.begin(); row != basket.end(); ++row) {
        const Product* product = find(products, row->objectId);
        if (!product)
            continue;
        // A multi-item promotion counts the units of its category. A record without one is more likely spoilt.
        if (!product->categoryObjectId.empty())
            row->categoryObjectId = product->categoryObjectId;
        row->stock = product->stock;
        std::optional<double> price;
        if (const BasketItem* parent = productRowOf(*product, basket, row)) {
            price = optionPrice(*product, *row, *parent);
        } else if (!row->modifier) {
            price = product->price;
        } else if (const std::optional<int> index = servedSizeIndex(*product, *row)) {
            row->modifier = index;
            row->modifiers = product->modifiers;
            price = priceOf(*product, &product->modifiers[*index]);
        }
        // A record without a price is more likely spoilt on its way than free.
        if (price)
            row->price = price;
    }
    return basket;
}

} // namespace fuvo
