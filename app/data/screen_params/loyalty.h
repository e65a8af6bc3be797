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
};

} // namespace fuvo
