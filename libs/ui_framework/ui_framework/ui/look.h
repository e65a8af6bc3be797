#pragma once

namespace ui_framework {

/// The platform style that a widget is drawn in. Widgets take the toolkit's own unless their options force one; a
/// widget that has no TV look draws the Android one there.
enum class Look { android, ios, tv };

} // namespace ui_framework
