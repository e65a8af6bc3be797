#pragma once

#include <functional>

#include "app/data/records/loyalty.h"

namespace fuvo {

/// For the fragment "reward".
struct RewardParams {
    RewardPtr reward;
    RewardRedeemedPtr redeemed; ///< Null for a reward of the catalogue.
};

/// The opener of "reward" fills these after loading it, each wrapped in `lifetime.guard`.
struct RewardCallbacks {
    /// Runs after each use, and after a redeem that failed once the overlay has read the card again.
    std::function<void()> refreshParentScene;
    /// Runs in its place when a redeem may have spent the points and the card could not be read again. The overlay has
    /// told the customer.
    std::function<void()> pointsUnknown;
};

} // namespace fuvo
