#pragma once

#include <memory>
#include <utility>

namespace platform {

/// What stands behind a Handle: pending work that can be called off.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void cancel() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
};

/// Names a timer, listener, transition or request so that it can be cancelled early. Dropping a handle cancels
/// nothing; cancelling an empty or finished one is harmless.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Cancellable> work) : work_(std::move(work)) {}

    void cancel() const
    {
        if (const auto work = work_.lock())
            work->cancel();
    }

    [[nodiscard]] bool isActive() const
    {
        const auto work = work_.lock();
        return work && work->isActive();
    }

private:
    std::weak_ptr<Cancellable> work_;
};

} // namespace platform
