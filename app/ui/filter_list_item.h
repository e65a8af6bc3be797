#pragma once

#include <optional>

#include "app/ui/component.h"
#include "platform/display/shape.h"

namespace fuvo {

/// A chip that is on or off. All of its background takes touches, seen or not.
class FilterListItem : public platform::Group {
public:
    enum class Renderer {
        pill,   ///< White on a pill while it is on.
        simple, ///< Text alone, coloured and a little larger while it is on.
    };

    struct Config {
        Renderer renderer = Renderer::pill;
        double x = 0;
        double y = 0;
        std::optional<double> width; ///< At which the title wraps.
        bool isActive = true;
    };

    struct Background {
        std::optional<double> width;
        std::optional<double> height;
        std::optional<double> radius;
        std::optional<platform::Color> color;
    };

    struct Options {
        Config config;
        TextPart title; ///< Its colour comes from the renderer.
        Background background;
    };

    struct Setting {
        double width = 0;
        double height = 0;
        double radius = 0;
        platform::Color color;
        TextLook title;
    };

    FilterListItem(platform::Placement placement, ui_framework::Ui& toolkit, const Options& options);

    [[nodiscard]] static Setting getSetting(const ui_framework::Ui& ui);

    void setIsActive(bool isActive);
    [[nodiscard]] bool isActive() const { return isActive_; }

    [[nodiscard]] platform::Rect& bg() const { return *background_; }
    [[nodiscard]] platform::Text& title() const { return *title_; }

private:
    ui_framework::Ui& ui_;
    Renderer renderer_;
    double fontSize_ = 0;
    bool isActive_ = false;
    platform::Rect* background_ = nullptr;
    platform::Text* title_ = nullptr;
};

} // namespace fuvo
