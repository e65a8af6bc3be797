#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/misc/collaborators.h"
#include "platform/core/lifetime.h"

namespace fuvo {

struct LoyaltyCardState {
    std::optional<double> points;
    std::optional<double> ordersTotalValueForPeriod;
};

/// The customer's loyalty points. The card is looked up, or created, at the first load, and its id saved.
class LoyaltyCard {
public:
    static constexpr auto programme = "fuvo";

    /// Hears nothing when the card could not be loaded.
    using Callback = std::function<void(const std::optional<LoyaltyCardState>&)>;

    LoyaltyCard(app_framework::Api& api, SaveData& saveData) : api_(api), saveData_(saveData) {}

    /// The card as it was last loaded; nothing until its points are known.
    [[nodiscard]] std::optional<LoyaltyCardState> getCard() const;

    /// These two load the card. The state is kept also when `owner` has gone.
    void getCard(platform::Owner owner, Callback callback);
    void refreshMyPoints(std::string programmeId, platform::Owner owner, Callback callback = {});

    void forgetCustomer();

private:
    app_framework::Api& api_;
    SaveData& saveData_;
    LoyaltyCardState state_;
    platform::Lifetime answers_;
};

} // namespace fuvo
