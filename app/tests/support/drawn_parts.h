#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/display/group.h"

namespace fuvo {

/// Every drawn object of one kind in a tree, the node itself included, in drawing order.
template <class Kind>
std::vector<const Kind*> partsOf(const platform::Node& node)
{
    std::vector<const Kind*> found;
    if (const auto* part = dynamic_cast<const Kind*>(&node))
        found.push_back(part);
    if (const platform::Group* group = node.asGroup()) {
        for (const platform::Node* child : group->children())
            std::ranges::copy(partsOf<Kind>(*child), std::back_inserter(found));
    }
    return found;
}

} // namespace fuvo
