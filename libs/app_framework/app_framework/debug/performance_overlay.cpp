#include "app_framework/debug/performance_overlay.h"

#include <cmath>

#include "app_framework/engine/director.h"
#include "platform/display/stage.h"
#include "platform/platform.h"

namespace app_framework {

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr auto measuringWindow = 500ms;
constexpr double bytesPerMegabyte = 1024 * 1024;

} // namespace

void PerformanceOverlay::start(Director& director)
{
    director.insertDebug(director.platform.stage.root().add<PerformanceOverlay>());
}

PerformanceOverlay::PerformanceOverlay(Placement placement)
    : Text(placement, {.text = "fps:", .x = 2, .y = 2, .anchorX = 0, .anchorY = 0, .fontSize = 8})
{
    setAlpha(0.5);
    stage().loop().onFrame(lifetime, [this] { countFrame(); });
}

void PerformanceOverlay::countFrame()
{
    const Milliseconds now = stage().loop().now();
    windowStart_ = windowStart_.value_or(now);
    if (const Milliseconds elapsed = now - *windowStart_; elapsed > measuringWindow) {
        const long megabytes = std::lround(static_cast<double>(stage().textureMemoryUsed()) / bytesPerMegabyte);
        setText("FPS: " + std::to_string(frames_ * 1s / elapsed) + " // TEXTURE: " + std::to_string(megabytes) + "MB");
        frames_ = 0;
        windowStart_ = now;
    }
    ++frames_;
}

} // namespace app_framework
