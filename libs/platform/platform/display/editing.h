#pragma once

namespace platform {

/// The keys that edit text or move its cursor. Characters, pasted ones too, travel as text.
enum class EditKey { backspace, forwardDelete, left, right, home, end, selectAll, tab, enter };

} // namespace platform
