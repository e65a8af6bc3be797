#pragma once

#include <string>

#include "ui_framework/css/icons.h"

namespace ui_framework {

/// A font with a size in design units.
struct TextStyle {
    std::string font;
    double fontSize = 0;
};

struct BackTextStyle : TextStyle {
    std::string icon;
    std::string iconFont;
    double iconFontSize = 0;
};

/// Font names, text styles and icon glyphs. A style keeps the font name that it was built with.
struct Fonts {
    explicit Fonts(bool isIos);

    std::string regular;
    std::string medium;
    std::string light = "Roboto-Light";
    std::string condensed = "RobotoCondensed-Regular";
    std::string icons = "ionicons";
    std::string bold; ///< Empty, which draws in the default font, until an app sets it; so is the next.
    std::string semi_bold;

    Icons icon;

    BackTextStyle back;
    TextStyle button{regular, 13};
    TextStyle body1{regular, 12};
    TextStyle body2{medium, 12};
    TextStyle subheading;
    TextStyle title{medium, 18};
    TextStyle headline{regular, 22};
    TextStyle display1{regular, 34};
};

} // namespace ui_framework
