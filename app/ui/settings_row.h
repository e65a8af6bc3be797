#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/ui/component.h"

namespace ui_framework {
class Switch;
}

namespace fuvo {

/// A row of a form or of the settings that is as tall as its texts need, with a switch when it stands for a consent.
/// The switch never turns by itself. A touch is judged by where it began.
class SettingsRow : public Component {
public:
    struct Options {
        std::string title;
        std::string description;
        std::optional<bool> isOn; ///< Without it there is no switch.
        bool hasLine = false;
        std::function<void()> onTouch;  ///< Every touch, before the next two.
        std::function<void()> onSwitch; ///< A touch near the right edge.
        std::function<void()> onText;   ///< Any other touch.
        std::optional<double> textZone; ///< Narrows `onText` to so many pixels from the left edge.
    };

    SettingsRow(platform::Placement placement, ui_framework::Ui& toolkit, Options options);

    void setOn(bool isOn);

private:
    [[nodiscard]] double heightOfTexts();
    void onTouchFrom(double x) const;

    Options options_;
    platform::Ref<ui_framework::Switch> switch_;
};

} // namespace fuvo
