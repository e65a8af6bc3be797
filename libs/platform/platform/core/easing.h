#pragma once

namespace platform {

enum class Easing { linear, inSine, outSine, inQuad, outQuad, inOutQuad, outCubic, inCirc, outCirc };

/// The eased value of a progress from 0 to 1.
[[nodiscard]] double ease(Easing easing, double progress);

} // namespace platform
