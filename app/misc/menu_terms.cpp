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

} // namespace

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

} // namespace fuvo
