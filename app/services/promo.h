#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/misc/basket_item.h"

namespace fuvo {

/// Finds the promotions among the rows of a basket or of an order.
class Promo {
public:
    static constexpr std::string_view multiItemDiscount = "multi_item_discount";

    struct Discount {
        double amount = 0;
        std::string name; ///< The promotion's; empty when nothing is taken off.
    };

    /// The first promotion, or the first of one kind; null when there is none.
    template <class Row>
    [[nodiscard]] static const Row* getPromoProduct(const std::vector<Row>& rows,
                                                    std::optional<std::string_view> promotionTag = {})
    {
        for (const Row& row : rows) {
            if (row.tag == product_tags::promotion && (!promotionTag || row.promotionTag == *promotionTag))
                return &row;
        }
        return nullptr;
    }

    template <class Row>
    [[nodiscard]] static bool isAnyPromoAvailable(const std::vector<Row>& rows)
    {
        return getPromoProduct(rows) != nullptr;
    }

    template <class Row>
    [[nodiscard]] static bool isPromoAvailable(const std::vector<Row>& rows, std::string_view promotionTag)
    {
        return getPromoProduct(rows, promotionTag) != nullptr;
    }

    /// A fixed amount, or a share of the cheapest unit, once there are enough units. Unless the promotion is tied to a
    /// category, every row counts, its own and the options included.
    [[nodiscard]] static Discount getMultiItemDiscount(const BasketItems& rows, std::optional<DeliveryType> type);
};

} // namespace fuvo
