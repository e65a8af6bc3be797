#pragma once

namespace ui_framework {
class Ui;
}

namespace fuvo {

/// Gives the toolkit the app's colours, initialises it and sets the app's font faces.
void initToolkit(ui_framework::Ui& ui);

/// Makes the app's own look the default of the toolkit's widgets.
void styleWidgets(ui_framework::Ui& ui);

} // namespace fuvo
