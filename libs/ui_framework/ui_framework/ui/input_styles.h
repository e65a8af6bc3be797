#pragma once

#include "ui_framework/ui/input_options.h"

namespace ui_framework {

struct Theme;

/// The options with their look chosen and every gap filled from their style. Throws for a style that the look lacks.
[[nodiscard]] InputOptions withInputStyle(InputOptions options, const Theme& theme);

} // namespace ui_framework
