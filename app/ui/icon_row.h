#pragma once

#include <optional>
#include <string>

#include "app/ui/component.h"

namespace fuvo {

/// A glyph or a small picture beside a title, with a description under both and an optional badge.
class IconRow : public Component {
public:
    struct Image {
        std::string fileName;                 ///< An address when there is an `id`, else a resource.
        std::string id;                       ///< In the picture cache.
        std::optional<platform::Color> color; ///< Tints a resource.
        bool isActive = true;
    };

    struct Options {
        Box config;
        Image image;
        std::optional<std::string> icon; ///< A glyph of the icon font, drawn in place of the picture.
        TextPart title;
        TextPart description;
        std::optional<platform::Color> marker; ///< A bar at the left edge.
        WrittenPart<int> counter{0};           ///< No badge for 0.
    };

    struct Setting {
        double width = 0;
        double height = 0;
        double imageX = 0;
        double imageSize = 0;
        double textWidth = 0;
        TextLook title;
        TextLook description;
        TextLook counter;
    };

    IconRow(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);

    /// The height of a row drawn with the defaults alone, measured once for each key.
    [[nodiscard]] static double getRowHeight(ui_framework::Ui& ui, const std::string& key);

    [[nodiscard]] platform::Text& description() const { return *description_; }

private:
    /// Draws the glyph or the picture, and answers where the title starts.
    platform::Point drawSymbol(platform::Group& content, const Options& options, const Setting& setting);

    platform::Text* description_ = nullptr;
};

} // namespace fuvo
