#pragma once

#include <vector>

#include "app/data/records/feed.h"
#include "app/data/records/loyalty.h"

namespace fuvo {

/// A curated list with the rewards that bear its tag.
struct RewardGroup {
    List list;
    RewardList rewards;
};

/// A group for each list that has a reward, keeping both orders. Of lists that share a tag the first gets the rewards.
[[nodiscard]] std::vector<RewardGroup> groupRewards(const CuratedLists& lists, const RewardList& rewards);

} // namespace fuvo
