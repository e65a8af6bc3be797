/*
 * Decides on which curated list a promoted product appears and fills the lists. `wallPlaceOf`
 * turns a product into a list tag and a limit, `buildWalls` collects products under those tags,
 * and each list then picks up the products under its own tag.
 */
#include "app/screen/feed/feed_walls.h"

#include <map>

namespace fuvo {

namespace {

constexpr auto allPromotions = "promo_all";
constexpr std::size_t roomForAllPromotions = 8;
constexpr std::size_t usualRoom = 4;

} // namespace

WallPlace wallPlaceOf(const Product& product)
{
    const std::string& promotion = product.promotionTag;
    // Tested first, so free delivery wins over whatever promotion tag the product bears.
    if (product.tag == product_tags::freeDelivery)
        return {.listTag = allPromotions, .room = roomForAllPromotions, .givesFreeDelivery = true};
    if (promotion == "multi_item_discount")
        return {allPromotions, roomForAllPromotions, product.name};
    if (promotion == "daily_promo")
        return {allPromotions, roomForAllPromotions, "zniżka dnia"};
    if (promotion == "two_for_one")
        return {allPromotions, roomForAllPromotions, "promocja 2 za 1"};
    if (promotion == "dish_of_the_day")
        return {promotion, usualRoom, "danie dnia"};
    if (promotion == "zero_waste")
        return {promotion, usualRoom, "dostępna paczka Talvik"};
    return {promotion, usualRoom};
}

std::optional<std::vector<std::string>> Wall::gridTags() const
{
    if (list.targetType != ListTarget::wall)
        return std::nullopt;
    // The list's own tag stands in only when no tags are given at all.
    return list.misc.tags.value_or(std::vector{list.tag});
}

std::vector<Wall> buildWalls(const CuratedLists& lists, const ProductList& products)
{
    std::map<std::string, ProductList> buckets;
    for (const ProductPtr& product : products) {
        const WallPlace place = wallPlaceOf(*product);
        // Promotions with one list tag share its places: after 6 daily offers, only the first 2 of
        // 3 two-for-one offers get in.
        if (ProductList& bucket = buckets[place.listTag]; bucket.size() < place.room)
            bucket.push_back(product);
    }

    std::vector<Wall> walls;
    for (const List& list : lists) {
        // A tag without products yields an empty bucket here. The bucket is copied, so two lists
        // with the same tag both get its products.
        if (const ProductList& bucket = buckets[list.tag]; !bucket.empty())
            walls.push_back({list, bucket});
    }
    return walls;
}

} // namespace fuvo
