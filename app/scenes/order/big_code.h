#pragma once

#include <string>

#include "app/ui/component.h"

namespace fuvo {

/// The pickup code on a card over the dimmed screen, large enough to read across a counter. A touch removes it.
class BigCode : public Component {
public:
    BigCode(platform::Placement placement, ui_framework::Ui& toolkit, const std::string& code);
};

} // namespace fuvo
