#pragma once

#include <utility>

#include "platform/display/input.h"

namespace ui_framework {

/// Whether a touch phase lets go of the control that the touch pressed: the finger lifted, or the system took the
/// touch away.
[[nodiscard]] constexpr bool letsGo(platform::TouchPhase phase)
{
    return phase == platform::TouchPhase::ended || phase == platform::TouchPhase::cancelled;
}

/// Whether letting go also performs what the control does. Only a finger that lifts does: the system cancels a touch
/// when the app is suspended or an alert or the activity indicator takes the input, and the platform cancels it when
/// the control leaves the screen under the finger. The customer meant nothing by either.
[[nodiscard]] constexpr bool performs(platform::TouchPhase phase)
{
    return phase == platform::TouchPhase::ended;
}

/// Whether a control is pressed by a touch that began on it. A control performs only such a touch: one that it first
/// hears as it lifts began on something else, and the finger only came to rest on the control.
class Press {
public:
    void begin() { isHeld_ = true; }

    /// Whether the phase lets go of a touch that began on the control, which is then no longer pressed.
    [[nodiscard]] bool letsGo(platform::TouchPhase phase)
    {
        return ui_framework::letsGo(phase) && std::exchange(isHeld_, false);
    }

private:
    bool isHeld_ = false;
};

} // namespace ui_framework
