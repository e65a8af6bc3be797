#pragma once

#include <optional>

#include "ui_framework/config.h"

namespace platform {
struct Platform;
}

namespace ui_framework {

/// Turns design units into whole pixels. The scale mode is read from the settings at every call.
class Screen {
public:
    Screen(const platform::Platform& platform, const Config& config);

    double contentWidth = 0;
    double contentHeight = 0;
    double contentMiddle = 0; ///< Half the width, in design units.

    [[nodiscard]] double toPx(double units) const;

    /// Changes later `toPx` calls only.
    void setScale(double scale) { scale_ = scale; }
    [[nodiscard]] double getscreenScale() const { return scale_; }

    /// Android only.
    [[nodiscard]] std::optional<double> getDpi() const { return dpi_; }

    /// Pixels to keep free above the system's gesture bar.
    [[nodiscard]] double getBottomInset() const { return bottomInset_; }

private:
    const Config* config_;
    std::optional<double> dpi_;
    double scale_;
    double bottomInset_;
};

} // namespace ui_framework
