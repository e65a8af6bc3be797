#pragma once

#include <optional>

#include "platform/display/group.h"
#include "platform/display/picture.h"
#include "ui_framework/ui/callback.h"
#include "ui_framework/ui/look.h"

namespace ui_framework {

class Ui;

/// The touch that ended a drag.
struct SliderEvent : platform::TouchEvent {
    double progress = 0;
};

struct SliderOptions {
    std::optional<Look> look;
    double progress = 0; ///< Anything outside 0 to 1 counts as 0.
    bool isActive = true;
    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> cornerRadius;
    std::optional<platform::Color> backgroundColor;
    std::optional<platform::Color> progressColor;
    std::optional<platform::Color> circleColorOn;
    std::optional<double> circleRadius;
    std::optional<bool> circleShadow;
    std::optional<double> shadowOffset;
    std::optional<Look> touchEffect; ///< Android's enlarges the knob while it is held.
    Callback<SliderEvent> touchCallback;
};

/// A track, centred on its origin, with a knob to drag along it. Without a callback it takes no touches.
class Slider : public platform::Group {
public:
    using Options = SliderOptions;

    Slider(platform::Placement placement, Ui& ui, Options options);

    /// From 0 to 1, in whole hundredths.
    [[nodiscard]] double progress() const;
    [[nodiscard]] platform::Rect& background() const { return background_; }
    [[nodiscard]] platform::Rect& fill() const { return fill_; }
    [[nodiscard]] platform::Group& circleGroup() const { return circleGroup_; }
    [[nodiscard]] platform::Picture& circle() const { return *circle_; }
    /// Whether a drag is under way.
    [[nodiscard]] bool isFocus() const { return grabOffset_.has_value(); }

    /// A slider that has a callback keeps it.
    void setTouchCallback(Callback<SliderEvent> callback);
    /// A drag that is under way runs to its end.
    void setIsActive(bool isOn);
    /// Throws for a progress outside 0 to 1.
    void setProgress(double progress);

private:
    void drawKnob(Ui& ui);
    /// `distance` counts from the track's left end.
    void moveKnob(double distance);
    bool handleTouch(const platform::TouchEvent& event);

    Options options_;
    platform::Rect& background_;
    platform::Rect& fill_;
    platform::Group& circleGroup_;
    platform::Ref<platform::Picture> circle_;
    std::optional<double> grabOffset_;
    double heldFrom_ = 0; ///< Where the drag found the knob, from the track's left end.
};

} // namespace ui_framework
