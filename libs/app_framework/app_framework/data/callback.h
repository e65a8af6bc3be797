#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace app_framework {

/// A callback with its value's type taken out, which keeps the dispatcher free of templates.
using ErasedCallback = std::function<void(const void* value)>;

/// Hears one value. It is made from a function that takes the value or from one that takes nothing; calling an empty
/// one does nothing.
template <class Value>
class Callback {
public:
    Callback() = default;

    template <class Function>
    requires(!std::same_as<Function, Callback> &&
             (std::invocable<Function&, const Value&> || std::invocable<Function&>)) Callback(Function function)
    {
        // An empty std::function stays empty.
        if constexpr (requires { function.target_type(); }) {
            if (!function)
                return;
        }
        erased_ = [function = std::move(function)]([[maybe_unused]] const void* value) mutable {
            if constexpr (std::invocable<Function&, const Value&>)
                function(*static_cast<const Value*>(value));
            else
                function();
        };
    }

    void operator()(const Value& value) const
    {
        if (erased_)
            erased_(&value);
    }

    void operator()() const { (*this)(Value{}); }

    explicit operator bool() const { return static_cast<bool>(erased_); }

private:
    friend class Api;
    friend class RequestCatalogue;

    ErasedCallback erased_;
};

} // namespace app_framework
