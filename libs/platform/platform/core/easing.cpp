#include "platform/core/easing.h"

#include <cmath>
#include <numbers>

namespace platform {

double ease(Easing easing, double progress)
{
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;

    const double rest = 1 - progress;
    switch (easing) {
    case Easing::linear:
        break;
    case Easing::inSine:
        return 1 - std::cos(progress * std::numbers::pi / 2);
    case Easing::outSine:
        return std::sin(progress * std::numbers::pi / 2);
    case Easing::inQuad:
        return progress * progress;
    case Easing::outQuad:
        return 1 - rest * rest;
    case Easing::inOutQuad:
        return progress < 0.5 ? 2 * progress * progress : 1 - 2 * rest * rest;
    case Easing::outCubic:
        return 1 - rest * rest * rest;
    case Easing::inCirc:
        return 1 - std::sqrt(1 - progress * progress);
    case Easing::outCirc:
        return std::sqrt(1 - rest * rest);
    }
    return progress;
}

} // namespace platform
