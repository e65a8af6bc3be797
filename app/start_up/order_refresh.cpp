/*
 * Refreshes the orders on either of two triggers that share one flag: the first to come closes it
 * for 2000 ms, and the other then does nothing.
 */
#include "app/start_up/order_refresh.h"

#include "app/misc/orders.h"
#include "platform/core/event_loop.h"

namespace fuvo {
namespace {

constexpr platform::Milliseconds guardTime{2000};
constexpr platform::Milliseconds resumeDelay{100};

} // namespace

void OrderRefresh::DidReceiveRemoteNotification()
{
    if (passGuard())
        orders_.update();
}

void OrderRefresh::onResume()
{
    if (passGuard())
        loop_.after(resumeDelay, lifetime_, [this] { orders_.update(); });
}

bool OrderRefresh::passGuard()
{
    if (!isGuardOpen_)
        return false;
    isGuardOpen_ = false;
    // Refused calls return earlier, so they never lengthen the wait.
    loop_.after(guardTime, lifetime_, [this] { isGuardOpen_ = true; });
    return true;
}

} // namespace fuvo
