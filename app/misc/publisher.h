#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"

namespace fuvo {

/// The base of a service that tells widgets about its changes, in the order of subscribing and inside the changing
/// call.
template <class... Arguments>
class Publisher {
public:
    struct Subscription {
        std::function<void(Arguments...)> callback;
        std::string tag; ///< Several subscriptions may share one.
    };

    /// The subscription ends with its owner, and leaves the others of its tag alone.
    void subscribe(platform::Owner owner, Subscription subscription)
    {
        std::erase_if(tagged_, [](const Tagged& entry) { return !entry.handle.isActive(); });
        tagged_.push_back(
            {std::move(subscription.tag), changes_.subscribe(std::move(owner), std::move(subscription.callback))});
    }

    void unsubscribe(std::string_view tag)
    {
        for (const Tagged& entry : tagged_) {
            if (entry.tag == tag)
                entry.handle.cancel();
        }
    }

    void clearAllSubscriptions()
    {
        for (const Tagged& entry : tagged_)
            entry.handle.cancel();
    }

protected:
    void publish(Arguments... arguments) { changes_.emit(arguments...); }

private:
    struct Tagged {
        std::string tag;
        platform::Handle handle;
    };

    platform::Signal<void(Arguments...)> changes_;
    std::vector<Tagged> tagged_;
};

} // namespace fuvo
