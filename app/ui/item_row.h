#pragma once

#include <optional>
#include <string>

#include "app/ui/plus_minus.h"

namespace fuvo {

/// A general-purpose product tile or row, in five styles. Menus use `StoreProductRow`.
class ItemRow : public Component {
public:
    enum class Style { tile, row, rowNoImage, basket, variant };

    struct Config {
        Style style = Style::tile;
        double x = 0;
        double y = 0;
        std::optional<double> width;
        std::optional<double> height;
    };

    struct Options {
        Config config;
        RemotePicture image;
        std::string placeholder; ///< A resource, drawn when there is no `image`.
        TextPart title;
        TextPart description;
        TextPart price;
        std::optional<QuantityButton> add; ///< Like `counter`, on in the style `variant` unless it is given.
        QuantityButton remove{.isActive = true};
        std::optional<CountPart> counter;
        CountPart stock;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        double margin = 0;
        double titleMargin = 0;
        double imageSize = 0;
        double imageRadius = 0;
        TextLook title;
        TextLook description;
        TextLook price;
        TextLook counter;
        GlyphButtonLook add;
        GlyphButtonLook remove;
    };

    ItemRow(platform::Placement placement, ui_framework::Ui& toolkit, Options options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui, Style style = Style::tile);

    /// The quantity control's label; empty when there is none, as in the style `basket`.
    [[nodiscard]] platform::Ref<platform::Text> counter() const { return counter_; }

    /// Shows the quantity, also 0.
    void setCounter(int quantity);

private:
    void drawTile();
    void drawRow(bool hasImage);
    void drawBasket();
    void drawVariant();

    void drawImage(double x, double y);
    /// Writes a part downwards from `top` and answers where it ends.
    double write(const TextPart& part, const TextLook& look, double top, double width, double inset);
    void drawPrice(platform::Text::Options place);
    PlusMinus& drawControl(double y);

    Options options_;
    Setting setting_;
    platform::Ref<platform::Text> counter_;
};

} // namespace fuvo
