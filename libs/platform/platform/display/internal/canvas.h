#pragma once

#include <functional>
#include <utility>

#include "platform/core/color.h"
#include "platform/display/internal/display_list.h"
#include "platform/display/surface.h"

class QByteArray;

namespace platform {

class PictureStore;
class WebPage;
struct PictureSource;
struct ShapedText;

/// Paints one frame. Objects draw in their own coordinates; upright edges are snapped to the pixels of the output, so
/// that lines stay crisp and pictures are copied, not resampled.
class Canvas {
public:
    Canvas(QPainter& painter, PictureStore& pictures, PictureDecoding decoding);

    /// Paints black where the list leaves the screen bare.
    void paint(const DisplayList& list, const Bounds& screen);

    void fillBox(const Bounds& box, double radius, const Paint& paint);
    void strokeBox(const Bounds& box, double radius, const Paint& paint, double width);

    /// An outline whose gradient runs from its inner edge to its outer edge.
    void featherBox(const Bounds& box, double radius, const Gradient& gradient, double width);
    void drawPicture(const PictureSource& source, const Bounds& box, double radius, Color tint);

    /// Cuts off what lies below the box.
    void drawText(const ShapedText& text, const Bounds& box, Color color);
    void drawPage(WebPage& page, const Bounds& box);

private:
    void drawWith(const Transform& toOutput);
    void clipTo(const Bounds& onScreen);
    void fillCard(const Bounds& box, double radius, Color color);
    void drawOutline(const Bounds& box, double radius, const Paint& paint, double penWidth);

    /// Draws what `draw` paints within `box`. Qt shares even a small smooth shape out among threads and looks every
    /// glyph up anew, which costs far more than copying a ready image, so one is kept where that is possible. `look`
    /// tells all that the drawing depends on but the box.
    void drawStamped(const QByteArray& look, const Bounds& box, const std::function<void(QPainter&)>& draw);

    /// Whether the present object is only moved and evenly scaled.
    [[nodiscard]] bool keepsShape() const;

    /// Sets the painter up for a box and answers where to draw it, and what that does to lengths.
    [[nodiscard]] std::pair<Bounds, double> place(const Bounds& box);

    QPainter& painter_;
    PictureStore& pictures_;
    PictureDecoding decoding_;
    Transform screenToOutput_;
    Transform outputToPainter_;
    Transform objectToOutput_;
};

} // namespace platform
