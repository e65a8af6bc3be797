#pragma once

#include <optional>
#include <string>

#include "platform/display/group.h"
#include "platform/display/picture.h"
#include "ui_framework/ui/button_options.h"
#include "ui_framework/ui/press.h"

namespace ui_framework {

/// What a renderer drew. Only the background is always there.
struct ButtonParts {
    platform::Ref<platform::Shape> background;
    platform::Ref<platform::Text> label;
    platform::Ref<platform::Text> icon;
    platform::Ref<platform::Picture> image;
};

/// The tappable control, centred on its origin. With a callback it swallows every touch, active or not; without one
/// touches pass through it.
///
///     ui.newButton(page, {
///         .look = Look::android,
///         .config = {.style = ButtonStyle::raisedFill, .touchCallback = [this] { order(); }},
///         .label = {.text = "zamów"},
///     });
class Button : public platform::Group {
public:
    using Options = ButtonOptions;

    Button(platform::Placement placement, Ui& ui, Options options);

    [[nodiscard]] platform::Shape& background() const { return *parts_.background; }
    [[nodiscard]] platform::Ref<platform::Text> label() const { return parts_.label; }
    [[nodiscard]] platform::Ref<platform::Text> icon() const { return parts_.icon; }
    [[nodiscard]] platform::Ref<platform::Picture> image() const { return parts_.image; }
    [[nodiscard]] platform::Ref<platform::Container> container() const { return feedback_.container(); }
    [[nodiscard]] const std::string& tag() const { return options_.config.tag; }

    /// Calls the present callback, if there is one.
    void touchCallback(const platform::TouchEvent& event) const;
    void setTouchCallback(TouchCallback callback);

    /// An inactive button is dimmed, unless `alpha` says otherwise, and never fires.
    void isActive(bool isOn, std::optional<double> alpha = {});
    [[nodiscard]] bool isActive() const { return options_.config.isActive; }

    /// The older name of `isActive(isOn)`.
    void setIsActive(bool isOn);

    void setBackgroundColor(platform::Color color);

    // For the remote control.
    void press();
    void setFocus(bool isOn);
    void setHover(bool isOn);

private:
    void handleTouch(const platform::TouchEvent& event);

    Ui& ui_;
    Options options_;
    ButtonParts parts_;
    PressFeedback feedback_;
    Press press_;
    platform::Handle touchListener_;
};

} // namespace ui_framework
