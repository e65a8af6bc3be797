/*
 * Runs a colour fade as a tagged transition of the shape, blending all four channels at every
 * update. When it completes, it sets the end colour and cancels what still runs on the stage under
 * the same tag.
 */
#include "ui_framework/utils/transition_util.h"

#include <cmath>

#include "platform/display/shape.h"
#include "platform/display/stage.h"

namespace ui_framework::transition_util {
namespace {

using platform::Color;

/// Keeps the fades' tags apart from those of all other transitions.
std::string transitionTag(std::string_view tag)
{
    return std::string{"colorTween:"}.append(tag);
}

Color blend(Color from, Color to, double progress)
{
    return {std::lerp(from.red, to.red, progress), std::lerp(from.green, to.green, progress),
            std::lerp(from.blue, to.blue, progress), std::lerp(from.alpha, to.alpha, progress)};
}

} // namespace

void start(platform::Shape& shape, const ColorTween& tween)
{
    // The callbacks run after start has returned, so they hold their own copy of the tween. The
    // shape is held by reference.
    shape.animate({
        .time = tween.time,
        .easing = tween.transition,
        .tag = transitionTag(tween.tag),
        .onUpdate = [&shape,
                     tween](double progress) { shape.setFill(blend(tween.startColor, tween.endColor, progress)); },
        .onComplete =
            [&shape, tween] {
                shape.setFill(tween.endColor);
                // With two linear fades of 300 and 500 ms under one tag, started together, the end
                // of the first halts the second at about 60 percent.
                cancel(shape.stage(), tween.tag);
            },
    });
}

void cancel(platform::Stage& stage, std::string_view tag)
{
    stage.cancelTransitions(transitionTag(tag));
}

} // namespace ui_framework::transition_util
