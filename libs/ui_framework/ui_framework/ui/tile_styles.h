#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui_framework/ui/style_table.h"
#include "ui_framework/ui/tile_options.h"

namespace ui_framework {

class Tile;
class Ui;

using TileRenderer = std::function<void(Tile& tile, const TileOptions& options)>;

/// The tile styles of all looks, and the renderers that they name. Naming one that is not there throws.
class TileStyles {
public:
    explicit TileStyles(Ui& ui);

    /// The options with every gap filled from their style.
    [[nodiscard]] TileOptions complete(TileOptions options) const;
    [[nodiscard]] const TileRenderer& rendererOf(const TileOptions& options) const;

    [[nodiscard]] TileOptions& getSetting(const TileOptions& options);
    void extend(TileRenderer renderer, TileOptions style);

private:
    Ui& ui_;
    StyleTable<std::string, TileOptions> styles_;
    std::map<std::string, TileRenderer> renderers_;
};

} // namespace ui_framework
