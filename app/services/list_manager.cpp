/*
 * Keeps one vector of lists for each target: add() appends unless the same objectId is already
 * there, and set() overwrites an existing slot.
 */
#include "app/services/list_manager.h"

#include <algorithm>

namespace fuvo {

void ListManager::add(ListTarget type, const List& list)
{
    CuratedLists& known = lists_[type];
    if (std::ranges::find(known, list.objectId, &List::objectId) == known.end())
        known.push_back(list);
}

void ListManager::set(ListTarget type, int position, List list)
{
    CuratedLists& known = lists_[type];
    if (position >= 1 && position <= std::ssize(known))
        known[position - 1] = std::move(list);
}

} // namespace fuvo
