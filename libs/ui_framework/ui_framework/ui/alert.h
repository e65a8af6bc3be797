#pragma once

#include <functional>
#include <vector>

#include "ui_framework/ui/button_options.h"
#include "ui_framework/ui/modal_card.h"

namespace ui_framework {

/// The alert sets the button's width and its own callback, which runs `touchCallback` and then closes the alert.
struct AlertButton {
    std::optional<Look> look;
    ButtonConfig config;
    ButtonLabel label;
    ButtonIcon icon;
    ButtonImage image;
    std::function<void()> touchCallback;
};

struct AlertOptions {
    std::optional<Look> look;
    ModalCardConfig config;
    Caption title;
    Caption description;
    std::optional<bool> lines;        ///< Grey rules around the buttons; on in the iOS look.
    std::vector<AlertButton> buttons; ///< At least one. Two stand side by side, any other number one under another.
};

/// A card with a title, a description and buttons, which stays until one of them is pressed.
class Alert : public ModalCard {
public:
    Alert(platform::Placement placement, Ui& ui, platform::Owner owner, AlertOptions options);

private:
    void drawPair(Ui& ui, const std::vector<AlertButton>& buttons, bool hasLines);
    void drawRule(Ui& ui);
    platform::Node& drawButton(Ui& ui, platform::Group& parent, const AlertButton& button, double width);

    platform::Owner owner_;
};

} // namespace ui_framework
