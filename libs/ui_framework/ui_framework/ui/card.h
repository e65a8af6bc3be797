#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui_framework/ui/button.h"

namespace ui_framework {

struct CardButton {
    std::string tag; ///< Its name in `Card::buttons`.
    ButtonOptions button;
};

/// The position is in design units and every size in pixels. An empty text takes no room.
struct CardOptions {
    std::optional<Look> look;
    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> margin;
    std::optional<double> cornerRadius;
    std::optional<platform::Color> backgroundColor;
    std::string title;
    std::optional<double> titleMargin;
    std::optional<double> titleFontSize;
    std::string subtitle;
    std::optional<double> subtitleMargin;
    std::optional<double> subtitleFontSize;
    std::optional<platform::Color> subtitleColor;
    std::string description;
    std::optional<double> descriptionMargin;
    std::optional<double> descriptionFontSizen;
    std::vector<CardButton> buttons;
    std::optional<bool> buttonsSeparator;
    std::optional<double> buttonsMargin;
    bool isActive = true;
};

/// A raised panel of texts and a row of buttons. Its origin is its top centre and its height follows its content.
class Card : public platform::Group {
public:
    using Options = CardOptions;

    Card(platform::Placement placement, Ui& ui, Options options);

    [[nodiscard]] platform::Rect& background() const { return background_; }
    [[nodiscard]] const std::map<std::string, platform::Ref<Button>>& buttons() const { return buttons_; }
    [[nodiscard]] bool isActive() const { return options_.isActive; }
    void setIsActive(bool isOn);

private:
    void appendText(const std::string& text, double gap, double fontSize, platform::Color color);
    void appendButtons(Ui& ui);

    Options options_;
    platform::Rect& background_;
    std::map<std::string, platform::Ref<Button>> buttons_;
    double filledHeight_ = 0;
};

} // namespace ui_framework
