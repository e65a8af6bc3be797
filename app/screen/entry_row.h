#pragma once

#include <functional>
#include <string>

#include "ui_framework/libs/scroll_view/scroll_item.h"

namespace ui_framework {
class Ui;
}

namespace fuvo {

/// Something that the customer holds, such as a reward or a promo code.
struct ListEntry {
    std::string title;
    std::string description;
    bool isActive = true; ///< An inactive one is dimmed, and takes taps all the same.
};

/// A list item in the toolkit's settings style. It grows for texts that do not fit its usual height.
[[nodiscard]] ui_framework::ScrollItemOptions entryRow(ui_framework::Ui& ui, const ListEntry& entry,
                                                       std::function<void()> onTap);

} // namespace fuvo
