#pragma once

#include <functional>
#include <string>

namespace fuvo {

/// One row of the account menu.
struct AccountMenuEntry {
    std::string title;
    std::function<void()> onTap;
};

} // namespace fuvo
