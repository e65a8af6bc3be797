#pragma once

#include <string>

#include "ui_framework/ui/button.h"

namespace fuvo {

/// The rounded button, nearly as wide as the screen, that leads on from an overlay. It is centred across the screen.
ui_framework::Button& addWideButton(ui_framework::Ui& ui, platform::Group& parent, std::string label,
                                    ui_framework::TouchCallback onTouch);

} // namespace fuvo
