#pragma once

#include <optional>
#include <string>

#include "platform/display/group.h"

namespace ui_framework {

class Ui;

/// `twoLine` draws nothing.
enum class TableviewRowStyle { singleLine, twoLine, imageTwoLine };

struct TableviewRowOptions {
    TableviewRowStyle style = TableviewRowStyle::singleLine;
    std::optional<double> width;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> imageUrl; ///< It needs a title, which names the picture in the cache.
};

/// The content of one list row, drawn from its top left corner: `row.add<TableviewRow>(ui, {.title = "Pizza"})`.
class TableviewRow : public platform::Group {
public:
    using Options = TableviewRowOptions;

    TableviewRow(platform::Placement placement, Ui& ui, const Options& options);
};

} // namespace ui_framework
