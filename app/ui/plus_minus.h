#pragma once

#include <optional>
#include <string>

#include "app/ui/component.h"
#include "ui_framework/ui/callback.h"

namespace fuvo {

/// A button that changes a quantity. Its callback is handed the counter label, if it takes an argument.
struct QuantityButton {
    bool isActive = false;
    ui_framework::Callback<platform::Ref<platform::Text>> touchCallback;
};

/// A number beside a product: its quantity in the basket, or its stock.
struct CountPart {
    std::optional<int> value;
    bool isActive = false;

    [[nodiscard]] std::string text() const { return value ? std::to_string(*value) : ""; }
};

/// The look of a quantity button.
struct GlyphButtonLook {
    std::string glyph;
    TextLook look;
    double width = 0;
    std::optional<double> height;
    double margin = 0;
};

/// Draws a button that shows one glyph.
platform::Group& addGlyphButton(ui_framework::Ui& ui, platform::Group& parent, const GlyphButtonLook& look,
                                ui_framework::TouchCallback onTouch);

/// Sends a text flying from a point of `parent` off the bottom of the screen, where the basket is.
void flyToBasket(ui_framework::Ui& ui, platform::Group& parent, std::string text, platform::Point start);

/// The quantity in the basket, the stock under it and a "+", whose centre is the origin. It holds no quantity: the
/// caller owns the basket and writes into the counter label. Without the counter nothing at all is drawn.
class PlusMinus : public Component {
public:
    struct Options {
        double x = 0;
        double y = 0;
        QuantityButton add;
        CountPart counter;
        CountPart stock{.isActive = true};
    };

    struct Setting {
        GlyphButtonLook add;
        TextLook counter;
        TextLook stock;
    };

    PlusMinus(platform::Placement placement, ui_framework::Ui& toolkit, Options options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);

    // Each is empty when it is not drawn.
    [[nodiscard]] platform::Ref<platform::Text> counter() const { return counter_; }
    [[nodiscard]] platform::Ref<platform::Text> stock() const { return stock_; }

private:
    platform::Ref<platform::Text> counter_;
    platform::Ref<platform::Text> stock_;
};

} // namespace fuvo
