/*
 * Keeps the fill, outline and rounding of a box and draws them through the canvas. Setters hand
 * each change to changeLooks or changeGeometry instead of writing the field. The radius is stored
 * as asked and capped only when read for drawing, so it adapts when the box is resized. Rect and
 * Circle just apply their options at construction.
 */
#include "platform/display/shape.h"

#include <algorithm>

#include "platform/display/internal/canvas.h"

namespace platform {
namespace {

// A gradient is opaque only if both of its ends are.
bool isOpaque(const Paint& paint)
{
    if (const auto* gradient = std::get_if<Gradient>(&paint))
        return gradient->top.alpha >= 1 && gradient->bottom.alpha >= 1;
    return std::get<Color>(paint).alpha >= 1;
}

/// How much of its radius a rounded corner cuts off along its diagonal, measured on either side: 1 - 1/√2.
constexpr double cornerCut = 0.293;

} // namespace

const Paint& Shape::fill() const
{
    return fill_;
}

void Shape::setFill(const Paint& fill)
{
    changeLooks(fill_, fill);
}

const Paint& Shape::stroke() const
{
    return stroke_;
}

void Shape::setStroke(const Paint& stroke)
{
    changeLooks(stroke_, stroke);
}

double Shape::strokeWidth() const
{
    return strokeWidth_;
}

void Shape::setStrokeWidth(double width)
{
    // Unlike the radius, the stroke width enters localBounds, so it counts as geometry.
    changeGeometry(strokeWidth_, std::max(0.0, width));
}

void Shape::setStrokeFeathered(bool isFeathered)
{
    changeLooks(isStrokeFeathered_, isFeathered);
}

double Shape::cornerRadius() const
{
    return cornerRadius_;
}

void Shape::setCornerRadius(double radius)
{
    changeLooks(cornerRadius_, std::max(0.0, radius));
}

double Shape::drawnRadius() const
{
    // A 100 by 40 box with radius 30 is drawn with 20. An infinite radius gives half the shorter
    // side, which makes a square box a circle.
    return std::min({cornerRadius_, width() / 2, height() / 2});
}

std::optional<Bounds> Shape::localBounds() const
{
    return anchoredBox().grown(strokeWidth_ / 2);
}

std::optional<Bounds> Shape::opaqueBounds() const
{
    if (!isOpaque(fill_))
        return std::nullopt;
    // Insets the box until its corners lie within the rounded ones: a drawn radius of 20 takes
    // 5.86 off each side.
    return anchoredBox().grown(-drawnRadius() * cornerCut);
}

void Shape::paintOn(Canvas& canvas) const
{
    canvas.fillBox(anchoredBox(), drawnRadius(), fill_);
    paintStroke(canvas);
}

void Shape::paintStroke(Canvas& canvas) const
{
    if (strokeWidth_ <= 0)
        return;
    // Feathering needs a gradient; a plain colour is stroked normally even with the flag set.
    if (const auto* gradient = std::get_if<Gradient>(&stroke_); gradient && isStrokeFeathered_)
        canvas.featherBox(anchoredBox(), drawnRadius(), *gradient, strokeWidth_);
    else
        canvas.strokeBox(anchoredBox(), drawnRadius(), stroke_, strokeWidth_);
}

Rect::Rect(Placement placement, const Options& options) : Shape(placement)
{
    setPosition(options.x, options.y);
    setAnchor(options.anchorX, options.anchorY);
    setSize(options.width, options.height);
    setCornerRadius(options.cornerRadius);
    setFill(options.fill);
    setStroke(options.stroke);
    setStrokeWidth(options.strokeWidth);
}

Circle::Circle(Placement placement, const Options& options) : Shape(placement)
{
    setPosition(options.x, options.y);
    setSize(2 * options.radius, 2 * options.radius);
    setCornerRadius(HUGE_VAL); // It stays round at every size.
    setFill(options.fill);
    setStroke(options.stroke);
    setStrokeWidth(options.strokeWidth);
}

} // namespace platform
