#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/handle.h"

namespace platform {

class Lifetime;

/// A weak, copyable view of a Lifetime. Everything that calls back later takes one; pass the Lifetime itself.
class Owner {
public:
    Owner(const Lifetime& lifetime);

    [[nodiscard]] bool isAlive() const;

    /// Runs `cleanUp` once when the lifetime ends, or at once if it has ended.
    Handle onEnd(std::function<void()> cleanUp) const;

    /// Wraps a callback so that it does nothing once the lifetime has ended. An empty `std::function` is fine too.
    template <class Callback>
    [[nodiscard]] auto guard(Callback callback) const
    {
        return [owner = *this, callback = std::move(callback)](auto&&... arguments) {
            if constexpr (requires { callback.target_type(); }) {
                if (!callback)
                    return;
            }
            if (owner.isAlive())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    friend class Lifetime;
    struct State;

    std::shared_ptr<State> state_;
};

/// The span in which an object wants to be called back. Whatever was registered with it never runs after it ends,
/// which it does at the latest when it is destroyed.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    [[nodiscard]] bool isAlive() const;
    void end();

    /// Ends the present span and begins a new one: the way to drop the callbacks of superseded work.
    void renew();

    template <class Callback>
    [[nodiscard]] auto guard(Callback callback) const
    {
        return Owner{*this}.guard(std::move(callback));
    }

private:
    friend class Owner;

    std::shared_ptr<Owner::State> state_;
};

} // namespace platform
