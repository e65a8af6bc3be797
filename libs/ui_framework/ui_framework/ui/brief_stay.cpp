/*
 * Chains the moves through their completion callbacks, so the stay is timed from the end of the
 * entrance and the removal waits for the end of the exit.
 */
#include "ui_framework/ui/brief_stay.h"

#include "platform/display/stage.h"

namespace ui_framework {

using namespace platform;

void stayBriefly(Node& message, Transition enter, Milliseconds stay, Transition leave)
{
    enter.time = leave.time = Milliseconds{300};
    enter.easing = leave.easing = Easing::inOutQuad;
    // Has to be set before `leave` is moved into the next callback.
    leave.onComplete = [&message] { message.remove(); };
    enter.onComplete = [&message, stay, leave = std::move(leave)] {
        // Tied to the node's lifetime because the callback holds only a bare reference to it.
        message.stage().loop().after(stay, message.lifetime, [&message, leave] { message.animate(leave); });
    };
    message.animate(std::move(enter));
}

} // namespace ui_framework
