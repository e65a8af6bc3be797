#pragma once

#include "ui_framework/ui/row_options.h"
#include "ui_framework/ui/style_table.h"

namespace ui_framework {

struct Theme;

/// The row styles of both phone looks, with the theme and fonts that stood when the toolkit was initialised.
class RowStyles {
public:
    explicit RowStyles(const Theme& theme);

    /// The options with every gap filled from their style.
    [[nodiscard]] RowOptions complete(RowOptions options) const;

    [[nodiscard]] const RowOptions& get(RowStyle style, std::optional<Look> look) const;

    /// Throws unless `changes` names a style and a look.
    void set(RowOptions changes);

private:
    const Config& config_;
    StyleTable<RowStyle, RowOptions> styles_;
};

} // namespace ui_framework
