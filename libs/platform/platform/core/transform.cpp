/*
 * Affine maps are built, chained and undone here, and `inverse()` is itself a chain made with
 * `then()`.
 */
#include "platform/core/transform.h"

#include <numbers>

namespace platform {

Transform Transform::placing(Point position, double xScale, double yScale, double degrees)
{
    // Exactly 0 alone comes this way. At 360 degrees the sine leaves a tiny remainder, so
    // `isUpright()` is false there.
    if (degrees == 0)
        return {xScale, 0, 0, yScale, position.x, position.y};
    const double sine = std::sin(degrees * std::numbers::pi / 180);
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

Transform Transform::then(const Transform& outer) const
{
    // The offset is a point in the outer map's input: a move by 5 followed by a doubling gives 10.
    const Point origin = outer.map({dx, dy});
    return {.xx = outer.xx * xx + outer.xy * yx,
            .yx = outer.yx * xx + outer.yy * yx,
            .xy = outer.xx * xy + outer.xy * yy,
            .yy = outer.yx * xy + outer.yy * yy,
            .dx = origin.x,
            .dy = origin.y};
}

std::optional<Transform> Transform::inverse() const
{
    const double determinant = xx * yy - xy * yx;
    if (determinant == 0)
        return std::nullopt;
    const Transform linear{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
    // The move is undone first: for x' = 2x + 10, 14 becomes 4, then 2.
    return Transform{.dx = -dx, .dy = -dy}.then(linear);
}

Bounds Transform::mapBox(const Bounds& box) const
{
    const auto corner = [this](double x, double y) {
        const Point point = map({x, y});
        return Bounds{point.x, point.y, point.x, point.y};
    };
    const Bounds diagonal = corner(box.left, box.top).united(corner(box.right, box.bottom));
    if (isUpright())
        return diagonal;
    // A centred square turned by 45 degrees has this diagonal on a vertical line, so the other
    // corners supply the width.
    return diagonal.united(corner(box.right, box.top)).united(corner(box.left, box.bottom));
}

} // namespace platform
