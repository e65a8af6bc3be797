#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/data/records/promo_code.h"
#include "app/misc/collaborators.h"
#include "platform/core/lifetime.h"

namespace fuvo {

/// The promo codes that the customer has redeemed, kept between runs, with the rules of what they take off an order.
/// Discounts are neither rounded nor capped.
class PromoCodes {
public:
    /// How a load ends. Any of them may be left out.
    struct LoadCallbacks {
        std::function<void(const PromoCodeList&)> onSuccess;
        std::function<void()> onError;     ///< Nobody has told the customer why.
        std::function<void()> onAbandoned; ///< The API layer has dealt with the failure.
    };

    PromoCodes(app_framework::JsonFiles& files, app_framework::Api& api, const platform::WallClock& clock);

    void set(PromoCodeList codes);
    /// Asks the backend for the codes while some are stored, or when `force` is given. The backend may also give back
    /// a code that has gone from here, so the checkout asks with `load` whatever is stored.
    void refresh(bool force = false);
    /// Asks for the codes in any case. They are stored also when `owner` has gone, unless newer ones have come.
    void load(platform::Owner owner, LoadCallbacks callbacks = {});
    /// Counts one use of a code, and drops the code with its last.
    void use(std::string_view objectId);

    /// The codes that this order may use.
    [[nodiscard]] PromoCodeList getAvailable(std::string_view storeObjectId, double orderValue,
                                             std::optional<DeliveryType> deliveryType) const;
    /// The store's own codes that need a larger order, whatever its delivery type.
    [[nodiscard]] PromoCodeList getUnavailable(std::string_view storeObjectId, double orderValue,
                                               std::optional<DeliveryType> deliveryType = {}) const;

    /// These two answer 0 for a code that is not stored.
    [[nodiscard]] double getDiscountValue(std::string_view objectId, double orderValue) const;
    [[nodiscard]] double getDeliveryDiscountValue(std::string_view objectId, double deliveryPrice) const;

    [[nodiscard]] static double calculateOrderDiscountValue(const PromoCodeDefinition& code, double orderValue);
    [[nodiscard]] static double calculateDeliveryDiscountValue(const PromoCodeDefinition& code, double deliveryPrice);

    /// The description, the conditions and the discount, a line each.
    [[nodiscard]] static std::string getPromoString(const PromoCodeDefinition& code);
    /// The conditions and the discount.
    [[nodiscard]] static std::string getPromoStringForCheckoutSelect(const PromoCodeDefinition& code);
    /// The discount alone.
    [[nodiscard]] static std::string getPromoStringForCheckout(const PromoCodeDefinition& code);

    void forgetCustomer();

private:
    [[nodiscard]] PromoCodeList unexpiredCodes() const;
    [[nodiscard]] PromoCodeDefinition definitionOf(std::string_view objectId, DiscountTarget target) const;

    app_framework::JsonFiles& files_;
    app_framework::Api& api_;
    const platform::WallClock& clock_;
    PromoCodeList codes_;
    int lastRequest_ = 0;
    int lastAnswered_ = 0;
    platform::Lifetime answers_;
};

} // namespace fuvo
