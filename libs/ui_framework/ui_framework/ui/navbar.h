#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui_framework/ui/button.h"
#include "ui_framework/ui/stack_panel.h"

namespace ui_framework {

struct NavbarImage {
    std::string fileName;
    std::optional<double> width;
    std::optional<double> height;
};

struct NavbarButtons {
    std::optional<ButtonOptions> left; ///< A back button unless it names another style.
    std::vector<ButtonOptions> right;  ///< From the right edge inwards.
};

/// Sizes are pixels. Whatever is left out comes from the look's defaults.
struct NavbarOptions {
    std::optional<Look> look;
    std::optional<std::string> title;
    std::optional<NavbarImage> image; ///< Drawn when there is no title.
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<platform::Color> textColor;
    std::optional<platform::Color> buttonColor;
    std::optional<platform::Color> fillColor;
    std::optional<double> iconMargin; ///< Android only, like the next three.
    std::optional<double> titleMargin;
    std::optional<platform::Align> titleAlign;
    std::optional<bool> shadow;
    std::optional<bool> lineIsActive;  ///< iOS only.
    std::optional<bool> isHitTestable; ///< The background swallows touches and taps, however transparent.
    std::optional<NavbarButtons> buttons;
};

/// The navigation bar, centred on its origin: a left button, a title or picture, and buttons from the right edge.
class Navbar : public platform::Group {
public:
    using Options = NavbarOptions;

    Navbar(platform::Placement placement, Ui& ui, Options options);

    [[nodiscard]] platform::Rect& bg() const { return *background_; }

    /// The bar alone; `height()` also counts the Android shadow.
    [[nodiscard]] double barHeight() const { return *options_.height; }

    // Each is empty when the options did not ask for it.
    [[nodiscard]] platform::Ref<Button> leftButton() const { return leftButton_; }
    [[nodiscard]] platform::Ref<StackPanel> rightButtons() const { return rightButtons_; }
    [[nodiscard]] platform::Ref<platform::Text> title() const { return title_; }

    // These three throw on a bar that was made without `buttons`.
    void removeFromRightButtons(std::string_view tag);
    Button& addToRightButtons(ButtonOptions options);
    void addCustomItemToRightButtons(platform::Node& item, StackSlot slot = {});

    /// The options as the defaults completed them.
    [[nodiscard]] const Options& getParams() const { return options_; }

    /// Does nothing on a bar that was made without a title.
    void setTitle(std::string text);
    /// Cuts the title off where it would wrap or run into the buttons.
    void shortenTitle();

private:
    void drawBackground();
    void drawAndroid();
    void drawIos();
    void drawRightButtons();
    void drawImage(double x, double anchorX);
    [[nodiscard]] std::optional<ButtonOptions> leftButtonOptions() const;
    [[nodiscard]] ButtonOptions fittedToBar(ButtonOptions button) const;

    Ui& ui_;
    Options options_;
    platform::Ref<platform::Rect> background_;
    platform::Ref<Button> leftButton_;
    platform::Ref<StackPanel> rightButtons_;
    platform::Ref<platform::Text> title_;
};

} // namespace ui_framework
