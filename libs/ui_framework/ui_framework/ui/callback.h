#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/display/input.h"

namespace ui_framework {

/// A widget's callback, written with the event as its parameter or with none. Calling an empty one does nothing, and
/// one may be replaced while it runs.
template <class Event>
class Callback {
public:
    Callback() = default;

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, const Event&>) Callback(Function function)
        : function_(std::move(function))
    {
    }

    template <class Function>
    requires(std::invocable<Function&> && !std::invocable<Function&, const Event&>) Callback(Function function)
    {
        if (std::function<void()> plain{std::move(function)})
            function_ = [plain = std::move(plain)](const Event&) { plain(); };
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(const Event& event) const
    {
        if (const auto function = function_)
            function(event);
    }

private:
    std::function<void(const Event&)> function_;
};

using TouchCallback = Callback<platform::TouchEvent>;

} // namespace ui_framework
