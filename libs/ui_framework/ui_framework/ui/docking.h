#pragma once

#include <optional>

#include "platform/display/group.h"

namespace ui_framework {

/// The edges that a child is pinned to. Left wins over right and top over bottom.
struct Dock {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
};

struct Padding {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

/// Pins `child` to the edges of an area centred on its parent's origin.
void panel(platform::Size area, platform::Node& child, Dock dock, Padding padding = {});

/// A group that docks the children inserted into it, against the size it had when the first one came.
class DockGroup : public platform::Group {
public:
    using Group::Group;

    void insert(platform::Node& child, Dock dock = {}, Padding padding = {});

private:
    std::optional<platform::Size> area_;
};

} // namespace ui_framework
