#pragma once

#include "platform/core/color.h"
#include "platform/display/node.h"

namespace platform {

/// A filled, possibly rounded and outlined box.
class Shape : public Node {
public:
    [[nodiscard]] const Paint& fill() const;
    void setFill(const Paint& fill);
    [[nodiscard]] const Paint& stroke() const;
    void setStroke(const Paint& stroke);
    [[nodiscard]] double strokeWidth() const;
    void setStrokeWidth(double width);

    /// Makes a gradient stroke run outwards all around, `top` at its inner edge and `bottom` at its outer: a soft edge.
    void setStrokeFeathered(bool isFeathered);

    [[nodiscard]] double cornerRadius() const;
    void setCornerRadius(double radius);

    [[nodiscard]] std::optional<Bounds> localBounds() const override;
    [[nodiscard]] std::optional<Bounds> opaqueBounds() const override;
    void paintOn(Canvas& canvas) const override;

protected:
    using Node::Node;

    /// The corner radius as it is drawn: at most half the shorter side.
    [[nodiscard]] double drawnRadius() const;
    void paintStroke(Canvas& canvas) const;

private:
    Paint fill_ = white;
    Paint stroke_ = white;
    double strokeWidth_ = 0;
    double cornerRadius_ = 0;
    bool isStrokeFeathered_ = false;
};

class Rect : public Shape {
public:
    struct Options {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        double anchorX = 0.5;
        double anchorY = 0.5;
        double cornerRadius = 0;
        Paint fill = white;
        Paint stroke = white;
        double strokeWidth = 0;
    };

    Rect(Placement placement, const Options& options);
};

class Circle : public Shape {
public:
    struct Options {
        double x = 0;
        double y = 0;
        double radius = 0;
        Paint fill = white;
        Paint stroke = white;
        double strokeWidth = 0;
    };

    Circle(Placement placement, const Options& options);
};

} // namespace platform
