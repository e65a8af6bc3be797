#pragma once

#include "platform/core/lifetime.h"

namespace platform {
class EventLoop;
}

namespace fuvo {

class Orders;

/// Refreshes the active orders when a notification arrives or the app comes back. The two often come together, so
/// after either, both are ignored for a moment.
class OrderRefresh {
public:
    OrderRefresh(platform::EventLoop& loop, Orders& orders) : loop_(loop), orders_(orders) {}

    void DidReceiveRemoteNotification();
    void onResume();

private:
    [[nodiscard]] bool passGuard();

    platform::EventLoop& loop_;
    Orders& orders_;
    bool isGuardOpen_ = true;
    platform::Lifetime lifetime_;
};

} // namespace fuvo
