/*
 * Collects the rewards by tag, then walks the lists and moves each tag's rewards into a group.
 */
#include "app/scenes/rewards/reward_groups.h"

#include <map>

namespace fuvo {

std::vector<RewardGroup> groupRewards(const CuratedLists& lists, const RewardList& rewards)
{
    std::map<std::string, RewardList> byTag;
    for (const RewardPtr& reward : rewards) {
        if (!reward->tag.empty())
            byTag[reward->tag].push_back(reward);
    }

    std::vector<RewardGroup> groups;
    for (const List& list : lists) {
        // Takes the entry out of the map; the result is empty for a tag without rewards.
        if (auto tagged = byTag.extract(list.tag))
            groups.push_back({list, std::move(tagged.mapped())});
    }
    return groups;
}

} // namespace fuvo
