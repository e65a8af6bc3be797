#pragma once

#include <optional>

#include "platform/core/color.h"

namespace ui_framework {

class Device;

enum class Os { ios, android, androidtv };

/// In `automatic` a design unit is one pixel; in `manual` it follows the screen's density.
enum class ScreenScale { automatic, manual };

struct Plugins {
    bool utf8 = false; ///< Case conversion covers letters outside ASCII.
};

struct ThemeColors {
    std::optional<platform::Color> primary, primaryLite, primaryExtraLite, primaryDark;
    std::optional<platform::Color> secondary, secondaryLite, secondaryDark;
    std::optional<platform::Color> accent;
};

/// The toolkit's settings: the look that widgets draw, the scale mode and the theme's colours.
class Config {
public:
    explicit Config(Device& device);

    ScreenScale screenScale = ScreenScale::automatic;
    Plugins plugins;

    bool isAndroid = false;
    bool isIos = false;
    bool isTv = false;

    /// A slot that no theme has filled is white, the colour of whatever is drawn without one.
    platform::Color primaryColor = platform::white;
    platform::Color primaryExtraLite = platform::white;
    platform::Color primaryColorLite = platform::white;
    platform::Color primaryColorDark = platform::white;
    platform::Color secondaryColor = platform::white;
    platform::Color secondaryColorLite = platform::white;
    platform::Color secondaryColorDark = platform::white;
    platform::Color accentColor = platform::white;

    /// Forces a look, here and in the device facts. No flag is ever cleared.
    void setOs(std::optional<Os> os);

    /// An absent primary or accent colour becomes blue; any other absent one leaves its slot as it is.
    void setThemeColor(const ThemeColors& colors);

    void setScreenScale(std::optional<ScreenScale> mode);

private:
    Device* device_;
};

} // namespace ui_framework
