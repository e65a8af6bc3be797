#pragma once

#include <algorithm>

#include "app/misc/opening_hours.h"

namespace fuvo {

/// Tells whether a product can be ordered at this time of the week.
class Products {
public:
    explicit Products(const platform::WallClock& clock) : clock_(clock) {}

    [[nodiscard]] bool isAvailable(const std::optional<AvailabilityTimes>& times) const
    {
        return opening_hours::isProductAvailable(times, clock_.localNow());
    }

    /// Whether the product is on offer at this moment: it has started and is within its hours. A menu holds only
    /// products that have started, but a product wall also shows those that are still to come.
    [[nodiscard]] bool isServedNow(const Product& product) const
    {
        return product.startDate && *product.startDate < clock_.now() && isAvailable(product.availabilityTimes);
    }

    /// Whether one of the products takes the delivery price off now.
    [[nodiscard]] bool hasFreeDelivery(const ProductList& products) const
    {
        return std::ranges::any_of(products, [this](const ProductPtr& product) {
            return product->tag == product_tags::freeDelivery && isAvailable(product->availabilityTimes);
        });
    }

private:
    const platform::WallClock& clock_;
};

} // namespace fuvo
