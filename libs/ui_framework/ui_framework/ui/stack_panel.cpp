/*
 * Places children one after another along a vertical or horizontal line. Inserting a child records
 * it in `items_` and lays it out at the running position `next_`, which then moves past it.
 * Children that leave the panel stay recorded until `refresh`, which drops them and lays out the
 * rest from the origin. Lookups check that a recorded child still belongs to the panel.
 */
#include "ui_framework/ui/stack_panel.h"

#include <cmath>

#include "platform/display/shape.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/debug_color.h"

namespace ui_framework {

using namespace platform;

StackPanel::StackPanel(Placement placement, Ui& ui, const Options& options)
    : Group(placement), ui_(ui), options_(options)
{
    setPosition(options.x, options.y);
}

void StackPanel::refresh()
{
    // Tints go first, while the items still refer to them: an item erased below would leave its
    // tint behind in the panel.
    for (const Item& item : items_) {
        if (item.debugTint)
            item.debugTint->remove();
    }
    std::erase_if(items_, [this](const Item& item) { return !holds(item); });
    next_ = {};
    for (Item& item : items_)
        layOut(item);
}

void StackPanel::clear()
{
    removeChildren();
    refresh();
}

void StackPanel::clear(std::string_view tag)
{
    // A removed child no longer counts as held, so the search moves on to the next match and the
    // loop ends. An empty tag finds nothing and removes nothing.
    while (Node* child = getIteByTag(tag))
        child->remove();
    refresh();
}

Node* StackPanel::getIteByTag(std::string_view tag) const
{
    // Without this check, an empty tag would match children that have none.
    if (tag.empty())
        return nullptr;
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->slot.tag == tag && holds(*item))
            return item->node.get();
    }
    return nullptr;
}

Node* StackPanel::getIteByIndex(int index) const
{
    for (const Item& item : items_) {
        // Children that have left are not counted. An index of 0 or below finds nothing.
        if (holds(item) && --index == 0)
            return item.node.get();
    }
    return nullptr;
}

void StackPanel::append(Node& child, StackSlot slot)
{
    Group::insert(child);
    // A child inserted again moves to the end instead of being listed twice. Its old place stays
    // empty until `refresh`.
    std::erase_if(items_, [&](const Item& item) { return item.node.get() == &child; });
    layOut(items_.emplace_back(Item{.node = child, .slot = std::move(slot), .firstWidth = child.width()}));
}

void StackPanel::layOut(Item& item)
{
    Node& child = *item.node;
    const Padding& padding = item.slot.padding;
    const double spacing = item.slot.spacing.value_or(options_.spacing);

    if (options_.orientation == StackOrientation::vertical) {
        // With spacing 5, top padding 8 and a child 20 high anchored at its middle, the first
        // child lands at 0 + 10 + 8 + 5 = 23, and the next position becomes 28 + 5 = 33.
        child.setY(std::floor(next_.y + child.height() * child.anchorY() + padding.top + spacing));
    } else {
        // The anchor offset uses the width at insertion, even if the child has changed size since,
        // while the step to the next child uses the present width.
        const double offset = next_.x + item.firstWidth * child.anchorX();
        child.setX(options_.direction == StackDirection::left ? -std::floor(offset + padding.right)
                                                              : std::floor(offset + padding.left));
    }
    // Measured once, at the first layout, and kept through later calls of `refresh` and `clear`.
    if (!dockingArea_)
        dockingArea_ = Size{options_.width.value_or(ui_.screen.contentWidth), height()};
    panel(*dockingArea_, child, item.slot.dock, padding);

    next_.y = roundHalfUp(next_.y + child.height() + padding.top + padding.bottom) + spacing;
    next_.x = roundHalfUp(next_.x + spacing + child.width() + padding.left + padding.right);
    if (options_.debug)
        tint(item);
}

void StackPanel::tint(Item& item)
{
    const Node& child = *item.node;
    // Added directly and not through `insert`, so the tint takes no place in the line.
    item.debugTint = add<Rect>({.x = child.x(),
                                .y = child.y(),
                                .width = child.width(),
                                .height = child.height(),
                                .anchorX = child.anchorX(),
                                .anchorY = child.anchorY(),
                                .fill = debugColor(ui_.platform.random).withAlpha(0.5)});
}

bool StackPanel::holds(const Item& item) const
{
    // A child moved to another parent still exists but is no longer laid out here.
    return item.node && item.node->parent() == this;
}

StackPanel& Ui::newStackPanel(Group& parent, StackPanelOptions options)
{
    return parent.add<StackPanel>(*this, std::move(options));
}

} // namespace ui_framework
