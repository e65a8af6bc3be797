/*
 * Animates the change from one scene to the next, in a motion chosen by effect and platform. The
 * entering scene is placed at its start and moved to rest, or the leaving one is moved away to
 * show it. A single animation carries onEnd, or it is called directly when nothing moves, so that
 * the director hears of the end once.
 */
#include "app_framework/engine/effects.h"

#include <algorithm>

#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace app_framework {

using namespace platform;

namespace {

// Both are parts of the screen's width or height.
constexpr double offScreen = 1.5;
// Negative is to the left: on a screen 400 wide the lower scene rests at -120.
constexpr double tuckedUnder = -0.3;

/// On iOS the lower scene moves for this much less time than the upper.
constexpr Milliseconds lag{50};

Milliseconds lagged(Milliseconds time)
{
    // A time of 300 ms gives 250; one of 30 gives 0 instead of a negative time.
    return std::max(time - lag, Milliseconds{0});
}

void fadeIn(const SceneChange& change)
{
    change.entering.setAlpha(0);
    change.entering.animate({.alpha = 1, .time = change.time, .onComplete = change.onEnd});
}

void rise(const SceneChange& change, Easing easing)
{
    change.entering.setY(offScreen * change.entering.stage().height());
    change.entering.animate({.y = 0, .time = change.time, .easing = easing, .onComplete = change.onEnd});
}

void slideFromRight(const SceneChange& change)
{
    const double width = change.entering.stage().width();
    change.entering.setX(offScreen * width);
    // There is no leaving scene on the first navigation. The delay makes up for the shorter time,
    // so at 300 ms both scenes stop together (50 + 250).
    if (change.leaving)
        change.leaving->animate(
            {.x = tuckedUnder * width, .time = lagged(change.time), .delay = lag, .easing = Easing::inSine});
    change.entering.animate({.x = 0, .time = change.time, .easing = Easing::outSine, .onComplete = change.onEnd});
}

void uncover(const SceneChange& change)
{
    if (!change.leaving)
        return change.onEnd();

    const Stage& stage = change.entering.stage();
    // The end is tied to the leaving scene because it moves for the full time; the entering one
    // stops earlier on iOS and elsewhere does not move.
    Transition wayOut{.time = change.time, .easing = Easing::inSine, .onComplete = change.onEnd};
    // The new scene was added on top and would hide the one that is to move away.
    change.entering.toBack();
    if (change.isIos) {
        change.entering.setX(tuckedUnder * stage.width());
        change.entering.animate({.x = 0, .time = lagged(change.time), .easing = Easing::outSine});
        wayOut.x = offScreen * stage.width();
    } else {
        wayOut.y = offScreen * stage.height();
    }
    change.leaving->animate(std::move(wayOut));
}

} // namespace

void playEffect(Effect effect, const SceneChange& change)
{
    switch (effect) {
    case Effect::none:
        return change.onEnd();
    case Effect::fade:
        return fadeIn(change);
    case Effect::bottom:
        return rise(change, Easing::linear);
    case Effect::back:
        return uncover(change);
    case Effect::slide:
        return change.isIos ? slideFromRight(change) : rise(change, Easing::outSine);
    }
}

} // namespace app_framework
