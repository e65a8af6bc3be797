#pragma once

#include <string>
#include <vector>

#include "app/data/records/common.h"

namespace fuvo {

/// Where a promo code counts: in one store or in all.
enum class PromoCodeTarget { none, store, all };

/// What a promo code takes its discount off.
enum class DiscountTarget { none, order, delivery };

struct PromoCodeDefinition {
    std::string objectId;
    std::string name;
    std::string tag; ///< The checkout treats "voucher" apart.
    std::string code;
    std::string description;
    double minimumOrderValue = 0;
    Timestamp expirationDate{};
    PromoCodeTarget targetType = PromoCodeTarget::none;
    std::string target; ///< The store's id.
    DeliveryScope deliveryType = DeliveryScope::none;
    DiscountTarget discountTarget = DiscountTarget::none;
    DiscountType discountType = DiscountType::none;
    double value = 0;

    bool operator==(const PromoCodeDefinition&) const = default;
};

/// A promo code that the customer has redeemed.
struct PromoCodeRedeemed {
    std::string objectId;
    int stock = 0; ///< Uses left.
    Timestamp expirationDate{};
    PromoCodeDefinition parent; ///< Empty, and so long expired, when the answer did not include it.

    bool operator==(const PromoCodeRedeemed&) const = default;
};

using PromoCodeList = std::vector<PromoCodeRedeemed>;

} // namespace fuvo
