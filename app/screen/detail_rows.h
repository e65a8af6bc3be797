#pragma once

#include <string>

#include "app/data/records/common.h"
#include "app/ui/component.h"
#include "ui_framework/libs/scroll_view/scroll_item.h"

// The list items that a `DetailPage` describes its subject with.

namespace fuvo {

/// The width of a wrapped text, and the left margin as seen from a row's centre.
[[nodiscard]] double detailTextWidth(const ui_framework::Ui& ui);
[[nodiscard]] double detailLeftEdge(const ui_framework::Ui& ui);

[[nodiscard]] ui_framework::ScrollItemOptions blankRow(double height);

/// A square as wide as the screen.
[[nodiscard]] ui_framework::ScrollItemOptions pictureRow(ui_framework::Ui& ui, const File& file);

/// A text with a thin bar at its left.
[[nodiscard]] ui_framework::ScrollItemOptions descriptionRow(ui_framework::Ui& ui, const std::string& text);

/// A wrapped text between the page's margins; `padding`, in design units, is shared out above and below it.
[[nodiscard]] ui_framework::ScrollItemOptions paragraphRow(ui_framework::Ui& ui, const std::string& text,
                                                           const TextLook& look, double padding,
                                                           platform::Align align = platform::Align::center);

} // namespace fuvo
