#pragma once

#include <string>

#include "app/ui/component.h"

namespace fuvo {

/// A tile for a product that was ordered lately: a title with a description under it.
class HomeRecentOrderedProducts : public Component {
public:
    struct Options {
        Box config;
        std::string title;
        std::string description;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        TextLook title;
        TextLook description;
    };

    HomeRecentOrderedProducts(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);
};

} // namespace fuvo
