#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/data/records/feed.h"
#include "app/data/records/product.h"

// How promoted products are dealt out to the curated lists, and what they write on their stores' cards.

namespace fuvo {

/// What a product's promotion comes to in a feed.
struct WallPlace {
    std::string listTag;
    std::size_t room = 0; ///< The product is left out when its wall holds this many already.
    std::optional<std::string> storeLabel;
    bool givesFreeDelivery = false;

    bool operator==(const WallPlace&) const = default;
};

[[nodiscard]] WallPlace wallPlaceOf(const Product& product);

/// A curated list with the products that its carousel shows.
struct Wall {
    List list;
    ProductList products;

    /// The promotion tags that the wall's grid asks for. A plain product list names none.
    [[nodiscard]] std::optional<std::vector<std::string>> gridTags() const;
};

/// A wall for each list that gets a product, in the order of the lists. Earlier products get the places.
[[nodiscard]] std::vector<Wall> buildWalls(const CuratedLists& lists, const ProductList& products);

} // namespace fuvo
