#pragma once

#include <map>

#include "app/data/records/feed.h"

namespace fuvo {

/// The curated lists that have arrived in this run, by what they hold and in the order of their arrival.
class ListManager {
public:
    /// A list that is already known stays as it first came.
    void add(ListTarget type, const List& list);

    [[nodiscard]] const CuratedLists& get(ListTarget type) { return lists_[type]; }

    /// Replaces the list at a position, counted from 1, when there is one.
    void set(ListTarget type, int position, List list);

private:
    std::map<ListTarget, CuratedLists> lists_;
};

} // namespace fuvo
