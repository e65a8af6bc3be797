#pragma once

#include "platform/display/input.h"

namespace ui_framework {

/// Whether a touch phase lets go of the control that the touch pressed: the finger lifted, or the system took the
/// touch away.
[[nodiscard]] constexpr bool letsGo(platform::TouchPhase phase)
{
    return phase == platform::TouchPhase::ended || phase == platform::TouchPhase::cancelled;
}

/// Whether letting go also performs what the control does. Only a finger that lifts does: the system cancels a touch
/// when the app is suspended or an alert or the activity indicator takes the input, and the customer meant nothing by
/// it.
[[nodiscard]] constexpr bool performs(platform::TouchPhase phase)
{
    return phase == platform::TouchPhase::ended;
}

} // namespace ui_framework
