#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/product.h"
#include "app/ui/plus_minus.h"

namespace ui_framework {
class StackPanel;
}

namespace fuvo {

/// Whether the app has a picture for one of a product's `diets`.
[[nodiscard]] bool isKnownDiet(std::string_view diet);

/// A product of a store's menu, or a line of the basket. Taps outside its buttons go to the list.
class StoreProductRow : public Component {
public:
    enum class Style {
        menu,          ///< Picture, texts, price, signs and the quantity control.
        basket,        ///< Name, price, quantity and a remove button.
        basketVariant, ///< Name and price of an option, under its product's line.
    };

    struct Config {
        Style style = Style::menu;
        double x = 0;
        double y = 0;
        std::optional<double> width;
        std::optional<double> height;
    };

    struct Options {
        Config config;
        RemotePicture image;
        TextPart title;
        TextPart description;
        int descriptionRows = 2;
        PricePart price;
        PricePart original_price;
        QuantityButton add;
        QuantityButton remove{.isActive = true}; ///< A basket line always has the button, a menu row never.
        CountPart counter;
        CountPart stock;
        std::vector<std::string> diets;
        ProductMarkings markings;
        int spice_level = 0;
        bool zero_waste = false;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        double margin = 0;
        double titleMargin = 0;
        TextLook title;
        TextLook description;
        TextLook price;
        TextLook original_price;
        TextLook counter;
        GlyphButtonLook remove;
    };

    StoreProductRow(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui, Style style);

    /// Empty when none is drawn.
    [[nodiscard]] platform::Ref<platform::Text> counter() const { return counter_; }

    /// Shows the quantity, or nothing for 0. A row without a counter ignores it.
    void setCounter(int quantity);

private:
    void drawMenuRow(const Options& options);
    void drawTexts(const Options& options, double width);
    void drawPrices(ui_framework::StackPanel& line, const Options& options);
    void drawSigns(ui_framework::StackPanel& line, const Options& options);
    void drawBasketLine(const Options& options);
    void drawOptionLine(const Options& options);
    void drawRule(double reachAbove);

    [[nodiscard]] double left() const { return -setting_.width / 2; }
    [[nodiscard]] double right() const { return setting_.width / 2; }

    Setting setting_;
    platform::Ref<platform::Text> counter_;
};

} // namespace fuvo
