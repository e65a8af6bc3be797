#pragma once

#include <functional>

#include "platform/core/lifetime.h"

namespace fuvo {

/// Like `Owner::guard`, for a callback that the caller may have left out: the result can always be called.
template <class... Arguments>
[[nodiscard]] std::function<void(Arguments...)> guardOptional(platform::Owner owner,
                                                              std::function<void(Arguments...)> callback)
{
    return [owner = std::move(owner), callback = std::move(callback)](Arguments... arguments) {
        if (callback && owner.isAlive())
            callback(arguments...);
    };
}

} // namespace fuvo
