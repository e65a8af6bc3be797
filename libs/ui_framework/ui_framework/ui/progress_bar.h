#pragma once

#include <optional>

#include "platform/display/group.h"
#include "platform/display/shape.h"
#include "ui_framework/ui/look.h"

namespace ui_framework {

class Ui;

struct ProgressBarOptions {
    std::optional<Look> look;
    std::optional<double> progress;                       ///< Anything outside 0 to 1 counts as 0.
    std::optional<platform::Milliseconds> transitionTime; ///< Animates the first fill.
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> cornerRadius;
    std::optional<platform::Color> progressColor;
    std::optional<platform::Color> backgroundColor;
};

/// A thin bar, centred on its origin, that fills from the left.
class ProgressBar : public platform::Group {
public:
    using Options = ProgressBarOptions;

    ProgressBar(platform::Placement placement, Ui& ui, Options options);

    [[nodiscard]] platform::Rect& background() const { return *track_; }
    [[nodiscard]] platform::Rect& fill() const { return *fill_; }

    void setIsActive(bool isOn);

    /// Throws for a progress outside 0 to 1.
    void setProgress(double progress, std::optional<platform::Milliseconds> time = {});

private:
    platform::Ref<platform::Rect> track_;
    platform::Ref<platform::Rect> fill_;
    platform::Handle growth_;
};

} // namespace ui_framework
