#pragma once

#include <string>
#include <vector>

#include "app/data/records/product.h"
#include "ui_framework/libs/scroll_view/scroll_item.h"

namespace ui_framework {
class Ui;
}

namespace fuvo {

/// The list items that describe a product, from its picture down to its spice level. Without a picture the first is a
/// blank one of `barsHeight`.
[[nodiscard]] std::vector<ui_framework::ScrollItemOptions> productRows(ui_framework::Ui& ui, const Product& product,
                                                                       double barsHeight);

/// A centred text in small print.
[[nodiscard]] ui_framework::ScrollItemOptions textRow(ui_framework::Ui& ui, const std::string& text);

} // namespace fuvo
