#pragma once

#include <map>
#include <string>

#include "platform/core/event_loop.h"

namespace ui_framework {

/// What all scroll views of a run share.
struct WidgetCore {
    bool mouseEventsEnabled = false; ///< Read when a view is made, like the next.
    platform::Milliseconds renderSpeed{1};
    bool hasMadeScrollBar = false;
    std::map<std::string, double> rememberedPositions; ///< The content's y by the view's tag.
};

} // namespace ui_framework
