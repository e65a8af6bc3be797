#pragma once

#include <optional>
#include <stdexcept>

#include "platform/core/lifetime.h"

namespace platform {

/// A weak pointer to anything with a `lifetime` member, such as a drawn object. It turns empty when that ends.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(&object), owner_(object.lifetime) {}
    Ref(T* object) : Ref(object ? Ref(*object) : Ref()) {}

    [[nodiscard]] T* get() const { return owner_ && owner_->isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (T* object = get())
            return *object;
        throw std::logic_error("use of an object that was removed");
    }

private:
    T* object_ = nullptr;
    std::optional<Owner> owner_;
};

} // namespace platform
