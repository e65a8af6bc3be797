#pragma once

#include "app/data/records/loyalty.h"

// How a customer's points measure up to the price of a reward.

namespace fuvo {

[[nodiscard]] inline bool isAffordable(const Reward& reward, double points)
{
    return reward.price <= points;
}

/// From 0 to 1, which it is for every affordable reward, a free one included.
[[nodiscard]] inline double progressTowards(const Reward& reward, double points)
{
    if (isAffordable(reward, points))
        return 1;
    return points > 0 ? points / reward.price : 0;
}

} // namespace fuvo
