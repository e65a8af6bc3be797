#pragma once

#include "platform/display/node.h"

namespace ui_framework {

/// The life of a passing message: it enters, stays, leaves and is removed. The two moves get their time and easing
/// here.
void stayBriefly(platform::Node& message, platform::Transition enter, platform::Milliseconds stay,
                 platform::Transition leave);

} // namespace ui_framework
