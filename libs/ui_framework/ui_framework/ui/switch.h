#pragma once

#include <optional>
#include <string_view>

#include "platform/display/group.h"
#include "platform/display/picture.h"
#include "ui_framework/ui/callback.h"
#include "ui_framework/ui/look.h"
#include "ui_framework/ui/press.h"

namespace ui_framework {

class Ui;

struct SwitchEvent : platform::TouchEvent {
    bool isOn = false; ///< The state after the touch.
};

struct SwitchOptions {
    std::optional<Look> look;
    bool isOn = false;
    bool isActive = true;
    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> touch_width;
    std::optional<double> touch_height;
    std::optional<double> cornerRadius;
    std::optional<platform::Color> backgroundColorOn;
    std::optional<platform::Color> backgroundColorOff;
    std::optional<platform::Color> circleColorOn;
    std::optional<platform::Color> circleColorOff;
    std::optional<double> circleRadius;
    std::optional<double> circleSideOffset; ///< In the iOS look always the outline's width.
    std::optional<platform::Color> strokeColor;
    std::optional<double> strokeWidth;
    std::optional<double> shadowOffset;
    platform::Milliseconds transitionTime{350};
    Callback<SwitchEvent> touchCallback;
};

/// An on/off control, centred on its track. Without a callback it takes no touches and changes only when told to; with
/// one a touch toggles it and goes on to whatever lies beneath.
class Switch : public platform::Group {
public:
    using Options = SwitchOptions;

    Switch(platform::Placement placement, Ui& ui, Options options);

    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] platform::Picture& background() const { return *track_; }

    /// Sets the state and animates to it.
    void isOn(bool isOn);
    [[nodiscard]] bool isOn() const { return options_.isOn; }
    void toggle();

    void setTouchCallback(Callback<SwitchEvent> callback);
    void setIsActive(bool isOn);

private:
    void draw(Ui& ui);
    void showOutline();
    void fade(platform::Shape& part, std::string_view name, platform::Color offColor, platform::Color onColor);
    [[nodiscard]] double knobPosition() const;
    void handleTouch(const platform::TouchEvent& event);

    Options options_;
    int id_;
    platform::Ref<platform::Picture> track_;
    platform::Ref<platform::Rect> outline_;
    platform::Ref<platform::Group> knob_;
    platform::Ref<platform::Picture> circle_;
    Press press_;
    platform::Handle touchListener_;
};

} // namespace ui_framework
