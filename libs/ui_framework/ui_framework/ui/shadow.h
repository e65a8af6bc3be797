#pragma once

#include <optional>

#include "platform/display/shape.h"

namespace ui_framework {

class Ui;

struct ShadowOptions {
    double width = 0;
    double height = 0;
    double radius = 0;
    std::optional<double> offset;      ///< How far it lies below the centre; 2 units when left out.
    std::optional<double> strokeWidth; ///< Twice the offset when left out; 5 units when both are.
    double startAlpha = 0.3;
    platform::Color color = platform::transparent; ///< The inside.
    double anchorY = 0.5;
};

/// A rounded box whose outline fades outwards from translucent black. It is made on top of its parent's children like
/// any object: make it before the thing that casts it, or send it to the back.
class Shadow : public platform::Rect {
public:
    using Options = ShadowOptions;

    Shadow(platform::Placement placement, Ui& ui, const Options& options);
};

} // namespace ui_framework
