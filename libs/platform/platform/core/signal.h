#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/lifetime.h"

namespace platform {

template <class Signature>
class Signal;

/// A list of listeners, called in the order of subscription. Listeners may come and go while it is being emitted; one
/// added meanwhile hears the next emission. Listeners that return bool consume the event by returning true.
template <class Result, class... Arguments>
class Signal<Result(Arguments...)> {
public:
    using Listener = std::function<Result(Arguments...)>;

    Handle subscribe(Owner owner, Listener listener)
    {
        dropEnded();
        return Handle{entries_.emplace_back(std::make_shared<Entry>(std::move(owner), std::move(listener)))};
    }

    Result emit(Arguments... arguments)
    {
        dropEnded();
        const auto entries = entries_;
        for (const auto& entry : entries) {
            if (!entry->isActive())
                continue;
            if constexpr (std::is_void_v<Result>)
                entry->listener(arguments...);
            else if (entry->listener(arguments...))
                return true;
        }
        return Result();
    }

    [[nodiscard]] bool hasListeners() const
    {
        return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->isActive(); });
    }

private:
    struct Entry final : Cancellable {
        Entry(Owner entryOwner, Listener entryListener)
            : owner(std::move(entryOwner)), listener(std::move(entryListener))
        {
        }
        void cancel() override { isCancelled = true; }
        bool isActive() const override { return !isCancelled && listener && owner.isAlive(); }

        Owner owner;
        Listener listener;
        bool isCancelled = false;
    };

    void dropEnded()
    {
        std::erase_if(entries_, [](const auto& entry) { return !entry->isActive(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace platform
