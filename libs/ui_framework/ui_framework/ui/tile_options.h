#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "ui_framework/ui/callback.h"
#include "ui_framework/ui/look.h"

namespace ui_framework {

struct TileConfig {
    /// "default" when left out. The TV look also has "vod" and "banner_small"; `Ui::extendTile` adds more.
    std::optional<std::string> style;
    std::optional<std::string> renderer;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> minWidth;
    std::optional<double> maxWidth;
    std::optional<double> heightTwoRows;
    std::optional<double> margin;
    std::optional<platform::Color> color;
    std::optional<platform::Color> activeColor;
    bool isActive = true;
    TouchCallback touchCallback;
};

struct TileImage {
    std::optional<std::string> fileName; ///< An address, or a resource file when `isRemote` is false.
    std::optional<std::string> codename; ///< Names the picture in the cache; the title when left out.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<bool> isRemote;
};

/// A text of a tile, or another part that a renderer may draw. Each takes the fields that make sense for it.
struct TilePart {
    std::optional<std::string> text;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<platform::Color> color;
    std::optional<int> rows;
    std::optional<double> margin;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<std::string> align;
    std::optional<bool> isActive;
};

/// Sizes are pixels. Whatever is left out comes from the style.
struct TileOptions {
    std::optional<Look> look;
    TileConfig config;
    TileImage image;
    TilePart title;
    TilePart description;

    // The phone styles describe these too, for renderers that an app adds.
    TilePart switchControl;
    TilePart arrow;
    TilePart button;
    TilePart line;
};

} // namespace ui_framework
