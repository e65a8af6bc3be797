/*
 * Flattens a tree of nodes into a list for painting, handing position, alpha and clip down from
 * parent to child. Groups add no item of their own.
 */
#include "platform/display/internal/display_list.h"

#include "platform/display/group.h"

namespace platform {
namespace {

void append(const Node& node, const DisplayItem& parent, DisplayList& list)
{
    if (!node.isVisible() || node.alpha() == 0)
        return;
    const auto local = node.localBounds();
    if (!local)
        return;

    DisplayItem item{&node, node.transformToParent().then(parent.toScreen), parent.alpha * node.alpha(), parent.clip};
    const Bounds seen = item.clip.intersected(item.toScreen.mapBox(*local));
    if (seen.isEmpty())
        return;

    const Group* group = node.asGroup();
    if (!group) {
        list.push_back(item);
        return;
    }
    // Narrowed after the test above, so children of a group that does not clip may reach beyond
    // its bounds.
    if (group->clipsChildren())
        item.clip = seen;
    for (const Node* child : group->children())
        append(*child, item, list);
}

} // namespace

std::optional<Bounds> DisplayItem::cover() const
{
    // At an alpha of 0.99 the background shines through, and a turned object does not fill its
    // mapped box.
    const auto opaque = alpha >= 1 && toScreen.isUpright() ? node->opaqueBounds() : std::nullopt;
    if (!opaque)
        return std::nullopt;
    return clip.intersected(toScreen.mapBox(*opaque));
}

void appendVisible(const Node& layer, const Bounds& screen, DisplayList& list)
{
    append(layer, {nullptr, Transform{}, 1, screen}, list);
}

} // namespace platform
