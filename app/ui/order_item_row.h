#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/ui/component.h"

namespace fuvo {

/// One ordered line: its quantity, name and price beside a thin rule.
class OrderItemRow : public Component {
public:
    struct Written {
        std::string text = "...";
    };

    struct Config {
        std::optional<double> width; ///< A narrower line is indented; its price and its rule stay in place.
    };

    struct Options {
        Config config;
        Written title;
        Written price;
        Written counter;
    };

    struct Style {
        double width = 0;
        double height = 0;
        double margin = 0;
        double counterMargin = 0;
        TextLook title;
        TextLook price;
        TextLook counter;
    };

    /// What the row shows of a basket's or an order's line.
    struct Line {
        std::string name;
        int quantity = 1;
        double price = 0;
        std::string categoryObjectId;
    };

    OrderItemRow(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Style getStyle(const ui_framework::Ui& ui);

    /// A free line shows no price, and a variant or an option stands indented under its product.
    [[nodiscard]] static Options optionsFor(const ui_framework::Ui& ui, const Line& line, std::string_view currency);
};

} // namespace fuvo
