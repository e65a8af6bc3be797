#pragma once

#include <optional>

#include "platform/core/geometry.h"

namespace platform {

/// An affine map: x' = xx·x + xy·y + dx and y' = yx·x + yy·y + dy.
struct Transform {
    double xx = 1;
    double yx = 0;
    double xy = 0;
    double yy = 1;
    double dx = 0;
    double dy = 0;

    /// Scales, then turns clockwise, then moves the origin to `position`.
    [[nodiscard]] static Transform placing(Point position, double xScale, double yScale, double degrees);

    /// This map followed by `outer`.
    [[nodiscard]] Transform then(const Transform& outer) const;

    /// Nothing for a map that flattens the plane.
    [[nodiscard]] std::optional<Transform> inverse() const;

    [[nodiscard]] Point map(Point point) const
    {
        return {xx * point.x + xy * point.y + dx, yx * point.x + yy * point.y + dy};
    }

    /// The upright box around the mapped one.
    [[nodiscard]] Bounds mapBox(const Bounds& box) const;

    /// Neither turned nor mirrored.
    [[nodiscard]] bool isUpright() const { return xy == 0 && yx == 0 && xx > 0 && yy > 0; }
};

} // namespace platform
