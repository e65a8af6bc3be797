#pragma once

#include "app/ui/component.h"

namespace fuvo {

/// A dot in the counter's colour with its count on it. Draws nothing for a counter that is off or at 0.
void addBadge(ui_framework::Ui& ui, platform::Group& parent, const WrittenPart<int>& counter, const TextLook& usualLook,
              platform::Point centre);

} // namespace fuvo
