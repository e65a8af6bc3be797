/*
 * Ties a drawn group to its item: the item refers to the group, and the group shares ownership of
 * the item.
 */
#include "ui_framework/libs/scroll_view/scroll_item.h"

#include <utility>

namespace ui_framework {

// Members are initialised in the order of declaration, so the sizes are read before `item` is
// moved away.
ScrollRow::ScrollRow(platform::Placement placement, std::shared_ptr<ScrollItem> item)
    : Group(placement), contentWidth(item->width), contentHeight(item->height), item_(std::move(item))
{
    item_->view = *this;
    if (item_->isListItem()) {
        setX(item_->x);
        return;
    }
    setPosition(item_->x, item_->y);
    bg = &add<platform::Rect>(
        {.width = contentWidth, .height = contentHeight, .fill = item_->backgroundColor.value_or(platform::white)});
    bg->setVisible(item_->backgroundColor.has_value());
    bg->setHitTestable(true);
}

} // namespace ui_framework
