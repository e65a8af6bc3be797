#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/display/group.h"

namespace ui_framework {

class Ui;

/// Android's ripple grows from a pressed widget's centre; iOS's dip dims the whole widget until it is released.
enum class TouchEffect { none, ripple, dip };

struct RippleSettings {
    double radius = 50;
    double startScale = 0.1;
    std::optional<double> endScale; ///< Enough to cover the widget when left out.
    platform::Milliseconds duration{600};
};

/// What a widget shows while it is pressed. Make it once the widget is drawn: a ripple's container goes on top.
class PressFeedback {
public:
    struct Options {
        TouchEffect effect = TouchEffect::none;
        platform::Size size;
        platform::Color color = platform::black;
        RippleSettings ripple;
    };

    PressFeedback(Ui& ui, platform::Group& widget, const platform::Node& background, const Options& options);

    void on();
    void off();

    /// What clips the ripples; empty for the other effects.
    [[nodiscard]] platform::Ref<platform::Container> container() const { return container_; }

private:
    void startRipple();

    Ui& ui_;
    platform::Group& widget_;
    const platform::Node& background_;
    Options options_;
    platform::Ref<platform::Container> container_;
};

} // namespace ui_framework
