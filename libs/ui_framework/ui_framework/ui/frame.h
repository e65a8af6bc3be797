#pragma once

#include <optional>

#include "platform/display/group.h"
#include "platform/display/shape.h"
#include "ui_framework/ui/look.h"

namespace ui_framework {

class Ui;

struct FrameOptions {
    std::optional<Look> look;
    double x = 0; ///< In design units, like `y`; the rest is in pixels.
    double y = 0;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> cornerRadius;
    std::optional<double> offset; ///< Of the shadow, like the next two.
    std::optional<double> strokeWidth;
    double startAlpha = 0.3;
};

/// A white rounded panel with a shadow, centred on its origin: the card behind a small overlay.
class Frame : public platform::Group {
public:
    using Options = FrameOptions;

    Frame(platform::Placement placement, Ui& ui, const Options& options);

    [[nodiscard]] platform::Rect& background() const { return *background_; }
    void setIsActive(bool isOn);

private:
    platform::Ref<platform::Rect> background_;
};

} // namespace ui_framework
