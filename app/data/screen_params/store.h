#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/data/records/order.h"
#include "app/data/records/product.h"
#include "app/data/records/store.h"

// What the store page and its overlays are opened with. An overlay can outlive its opener, so the opener wraps each
// callback in `lifetime.guard`.

namespace fuvo {

/// For "store".
struct StoreParams {
    std::string store_object_id; ///< The store of the last visit when empty.
    std::string categoryObjectId;
    std::string product_object_id;      ///< The menu opens at this product.
    std::vector<OrderProduct> products; ///< An earlier order's lines, to order again.
};

/// For the fragment "product".
struct ProductParams {
    ProductPtr product;
    bool store_is_open = false;
    std::function<void()> callback; ///< Hears every attempt to add that passed the overlay's checks.
};

enum class BasketResult { update, checkout };

/// For the fragment and the scene "basket".
struct BasketParams {
    std::function<void(BasketResult)> callback;    ///< The fragment calls it once, when it is removed.
    bool came_from_store_own_items_button = false; ///< An empty basket stays open.
};

/// For the fragment "store_info".
struct StoreInfoParams {
    std::string store_object_id;
};

/// For the fragment "store_search".
struct StoreSearchParams {
    ProductList products;
    StorePtr store;
};

/// For "checkout".
struct CheckoutParams {
    std::string store_object_id; ///< The store of the last visit when empty.
};

} // namespace fuvo
