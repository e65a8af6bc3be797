/*
 * Sorts a store's flat product list into the sections of its menu, and picks out the products for
 * the search and for the automatic basket rows. The functions keep no state, and their results
 * share the product records with the list passed in. Special sections and the two plain lists run
 * backwards through the products, while category sections keep the given order.
 */
#include "app/scenes/store/menu.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "app/misc/opening_hours.h"

namespace fuvo {

namespace {

constexpr std::string_view zeroWaste = "zero_waste";
constexpr std::string_view dishOfTheDay = "dish_of_the_day";
constexpr std::string_view dailyPromo = "daily_promo";

// Walks the list from its end, so of A, B, C with A and C matching, the result is C, A. Products
// are dereferenced unchecked, so the list must hold no null pointer.
ProductList lastFirst(const ProductList& products, bool (*matches)(const Product&))
{
    ProductList found;
    std::copy_if(products.rbegin(), products.rend(), std::back_inserter(found),
                 [matches](const ProductPtr& product) { return matches(*product); });
    return found;
}

ProductList orderedAgain(const ProductList& products, const std::vector<OrderProduct>& ordered)
{
    ProductList found;
    // A product goes in once for each ordered line with its id: two lines give two entries, none
    // gives nothing. Ordered products that the store no longer lists drop out, since the loop runs
    // over the store's products.
    for (auto product = products.rbegin(); product != products.rend(); ++product)
        found.insert(found.end(), std::ranges::count(ordered, (*product)->objectId, &OrderProduct::objectId), *product);
    return found;
}

bool isZeroWaste(const Product& product)
{
    return product.categoryObjectId == zeroWaste;
}

bool isDishOfTheDay(const Product& product)
{
    return product.categoryObjectId == dishOfTheDay;
}

bool isPromotionOfTheDay(const Product& product)
{
    // The same word serves as category and as promotion tag. Within that category the tag decides
    // between promotion and discount, so no product is both.
    return product.categoryObjectId == dailyPromo && product.promotionTag != dailyPromo;
}

bool isDiscountOfTheDay(const Product& product)
{
    return product.categoryObjectId == dailyPromo && product.promotionTag == dailyPromo;
}

bool isRecommended(const Product& product)
{
    return product.isRecommended;
}

} // namespace

MenuSections specialSections(const ProductList& products, const std::vector<OrderProduct>& ordered)
{
    // A product can stand in several of these sections, such as a recommended dish of the day.
    MenuSections sections{
        {.name = "ZAMÓW PONOWNIE", .products = orderedAgain(products, ordered)},
        {.name = "TALVIK", .products = lastFirst(products, isZeroWaste)},
        {.name = "Danie dnia", .products = lastFirst(products, isDishOfTheDay)},
        {.name = "Promocja dnia", .highlight = true, .products = lastFirst(products, isPromotionOfTheDay)},
        {.name = "Zniżka dnia", .products = lastFirst(products, isDiscountOfTheDay)},
        {.name = "Polecane", .products = lastFirst(products, isRecommended)},
    };
    std::erase_if(sections, [](const MenuSection& section) { return section.products.empty(); });
    return sections;
}

MenuSections categorySections(const ProductList& products, const CategoryList& categories, Timestamp now, int hour)
{
    struct Contents {
        ProductList products;
        const Product* promotion = nullptr;
    };
    // The keys are views into the ids of the products and categories passed in, which outlive this
    // map.
    std::unordered_map<std::string_view, Contents> byCategory;
    for (const ProductPtr& product : products) {
        byCategory[product->categoryObjectId].products.push_back(product);
        // If several products promote the same category, the last one in the list wins.
        if (const std::string& promoted = product->rule.category_object_id; !promoted.empty())
            byCategory[promoted].promotion = product.get();
    }

    MenuSections sections;
    for (const Category& category : categories) {
        // The lookup adds an empty entry for an unknown category, which the next check skips. A
        // promotion alone therefore makes no section.
        const auto& [members, promotion] = byCategory[category.objectId];
        if (members.empty() || !opening_hours::isCategoryAvailable(category.rule, now, hour))
            continue;
        sections.push_back({.objectId = category.objectId,
                            .name = promotion ? promotion->name : category.name,
                            .description = category.description,
                            .highlight = promotion != nullptr,
                            .products = members});
    }
    return sections;
}

ProductList searchableProducts(const ProductList& products)
{
    return lastFirst(products, [](const Product& product) { return product.tag == product_tags::product; });
}

ProductList automaticProducts(const ProductList& products)
{
    return lastFirst(products, isAutomatic);
}

} // namespace fuvo
