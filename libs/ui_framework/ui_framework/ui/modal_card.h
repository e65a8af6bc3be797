#pragma once

#include <optional>

#include "platform/display/shape.h"
#include "ui_framework/overlays.h"
#include "ui_framework/ui/caption.h"
#include "ui_framework/ui/look.h"
#include "ui_framework/ui/stack_panel.h"

namespace ui_framework {

struct ModalCardConfig {
    std::optional<double> width;
    std::optional<double> height; ///< How far below the screen the card sinks when it closes.
    std::optional<double> cornerRadius;
    std::optional<platform::Color> color;
    std::optional<double> shadowStrokeWidth;
    std::optional<double> shadowStartAlpha;
};

/// What the alert and the input popup share: a dim layer that swallows every touch, and a card that slides into place
/// and sinks out of the screen when closed.
class ModalCard : public platform::Group, public Overlay {
public:
    /// Runs no callback.
    void close() override;

    /// Only dims the card; its controls keep working.
    void setIsActive(bool isOn);

protected:
    ModalCard(platform::Placement placement, Ui& ui, std::optional<Look> look, ModalCardConfig config);

    [[nodiscard]] bool isIos() const { return isIos_; }
    [[nodiscard]] bool isClosing() const { return isClosing_; }
    [[nodiscard]] double cardWidth() const { return *config_.width; }
    [[nodiscard]] platform::Group& card() const { return card_; }
    [[nodiscard]] StackPanel& stack() const { return stack_; }

    /// The width that texts and fields have unless they are given another.
    [[nodiscard]] double contentWidth() const;

    /// How a text looks on the card when it is given no more than a font.
    [[nodiscard]] Caption captionStyle(const std::string& font, double fontUnits) const;

    /// Puts the card's face and shadow behind the filled stack, and answers the face's height.
    double drawFace(double marginUnits, std::optional<double> shadowWidth, std::optional<double> shadowAlpha);
    void slideTo(double y, std::function<void()> onArrived = {});

private:
    Ui& ui_;
    bool isIos_;
    ModalCardConfig config_;
    platform::Rect& dimLayer_;
    platform::Group& card_;
    StackPanel& stack_;
    bool isClosing_ = false;
};

} // namespace ui_framework
