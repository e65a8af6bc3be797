/*
 * Gives a pressed widget its visible response. on() dims the widget or starts a ripple, and off()
 * only undoes the dimming, because a ripple runs to its end and removes itself. The widget and its
 * background are held by reference and must outlive this object.
 */
#include "ui_framework/ui/touch_effect.h"

#include "platform/display/shape.h"
#include "ui_framework/ui.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double dippedAlpha = 0.7;
constexpr double rippleStartAlpha = 0.2;
constexpr double rippleEndAlpha = 0.01;

} // namespace

PressFeedback::PressFeedback(Ui& ui, Group& widget, const Node& background, const Options& options)
    : ui_(ui), widget_(widget), background_(background), options_(options)
{
    if (options.effect == TouchEffect::ripple)
        container_ = widget.add<Container>({.width = options.size.width, .height = options.size.height});
}

void PressFeedback::on()
{
    if (options_.effect == TouchEffect::dip)
        widget_.setAlpha(dippedAlpha);
    else if (container_)
        startRipple();
}

void PressFeedback::off()
{
    if (options_.effect == TouchEffect::dip)
        widget_.setAlpha(1);
}

void PressFeedback::startRipple()
{
    ui_.print("touch effect");
    RippleSettings& ripple = options_.ripple;
    // The scale is worked out on the first ripple and then kept: a background 400 wide and a
    // radius of 50 give 8, so the circle ends with a radius of 400.
    if (!ripple.endScale)
        ripple.endScale = background_.width() / ripple.radius;

    // Each press adds its own circle, so quick presses overlap without cutting each other short.
    auto& circle = container_->add<Circle>({.radius = ripple.radius, .fill = options_.color});
    circle.setScale(ripple.startScale, ripple.startScale);
    circle.setAlpha(rippleStartAlpha);
    circle.animate({
        .xScale = ripple.endScale,
        .yScale = ripple.endScale,
        .alpha = rippleEndAlpha,
        .time = ripple.duration,
        .onComplete = [&circle] { circle.remove(); },
    });
}

} // namespace ui_framework
