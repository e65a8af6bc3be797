#pragma once

#include "ui_framework/ui/button.h"

namespace ui_framework {

/// Draws a button with completed options into its empty group, by the renderer that they name, and leaves the size that
/// it came to in `options.config`.
[[nodiscard]] ButtonParts drawButton(Ui& ui, platform::Group& button, ButtonOptions& options);

} // namespace ui_framework
