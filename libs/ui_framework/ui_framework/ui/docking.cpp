#include "ui_framework/ui/docking.h"

namespace ui_framework {

using namespace platform;

void panel(Size area, Node& child, Dock dock, Padding padding)
{
    const double insetX = area.width / 2 - child.width() * child.anchorX();
    if (dock.left)
        child.setX(-insetX + padding.left);
    else if (dock.right)
        child.setX(insetX - padding.right);

    const double insetY = area.height / 2 - child.height() * child.anchorY();
    if (dock.top)
        child.setY(-insetY + padding.top);
    else if (dock.bottom)
        child.setY(insetY - padding.bottom);
}

void DockGroup::insert(Node& child, Dock dock, Padding padding)
{
    Group::insert(child);
    if (!area_)
        area_ = Size{width(), height()};
    panel(*area_, child, dock, padding);
}

} // namespace ui_framework
