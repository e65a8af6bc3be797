/*
 * Paints a display list with Qt, starting at the frontmost item that hides the whole screen, if
 * there is one. For each item paint() stores the map from object to output and the alpha, then
 * hands the canvas to the node, so the drawing methods depend on what paint() has just set.
 * place() chooses between drawing in whole output pixels and drawing through the full transform.
 * Boxes, outlines and texts can then pass through drawStamped(), which copies a ready image or
 * draws directly. Antialiasing counts as on between calls, so code that turns it off turns it on
 * again.
 */
#include "platform/display/internal/canvas.h"

#include <algorithm>
#include <array>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include "platform/display/internal/glyphs.h"
#include "platform/display/internal/picture_store.h"
#include "platform/display/internal/typesetter.h"
#include "platform/display/picture.h"
#include "platform/display/web_engine.h"

namespace platform {
namespace {

/// A picture shown larger than this is stretched as it is drawn.
constexpr double longestPreparedSide = 3072;

/// A text, or a rounded or stroked box, of up to this many pixels is kept ready as an image.
constexpr double largestStamp = 1000 * 200;

/// How far a glyph may reach beyond the room that it takes in its line, as a share of the font's size.
constexpr double overhang = 0.2;

Transform fromQt(const QTransform& map)
{
    return {map.m11(), map.m12(), map.m21(), map.m22(), map.dx(), map.dy()};
}

QTransform toQt(const Transform& map)
{
    // Qt multiplies row vectors, so its m12 is the share of x in the new y, which is yx here.
    return {map.xx, map.yx, map.xy, map.yy, map.dx, map.dy};
}

QRectF toQt(const Bounds& box)
{
    return {box.left, box.top, box.width(), box.height()};
}

QColor toQt(Color color)
{
    // Components are held to 0 to 1, so 1.2 becomes 1 and the result stays an ordinary RGB colour.
    const auto unit = [](double component) { return static_cast<float>(std::clamp(component, 0.0, 1.0)); };
    return QColor::fromRgbF(unit(color.red), unit(color.green), unit(color.blue), unit(color.alpha));
}

// The gradient is laid out in the coordinates of the box, so the box must be given in those that
// the painter uses at that moment.
QBrush brushFor(const Paint& paint, const Bounds& box)
{
    const auto* gradient = std::get_if<Gradient>(&paint);
    if (!gradient)
        return toQt(std::get<Color>(paint));
    QLinearGradient blend{0, box.top, 0, box.bottom};
    blend.setColorAt(0, toQt(gradient->top));
    blend.setColorAt(1, toQt(gradient->bottom));
    return blend;
}

// A gradient does not count as clear, even if both of its ends are.
bool isClear(const Paint& paint)
{
    const auto* color = std::get_if<Color>(&paint);
    return color && color->alpha <= 0;
}

/// Neighbours keep touching, and a hairline keeps one pixel.
Bounds snapEdges(const Bounds& box)
{
    // Each edge is rounded by itself, so two boxes that meet at 10.4 both end up at 10. A box from
    // 3.2 to 3.4 would vanish, and the lower limit makes it 3 to 4.
    const double left = roundHalfUp(box.left);
    const double top = roundHalfUp(box.top);
    return {left, top, std::max(left + 1, roundHalfUp(box.right)), std::max(top + 1, roundHalfUp(box.bottom))};
}

/// The size does not depend on the position, so a moving circle stays round and a moving picture is prepared once.
Bounds snapCorner(const Bounds& box)
{
    // The tiny addition keeps a length such as 2.4999999, meant as 2.5, from flickering between 2
    // and 3 as rounding errors change.
    const auto whole = [](double length) { return std::max(1.0, roundHalfUp(length + 1e-6)); };
    const double left = roundHalfUp(box.left);
    const double top = roundHalfUp(box.top);
    return {left, top, left + whole(box.width()), top + whole(box.height())};
}

// Grows to whole pixels, so that no part of a glyph's soft edge is lost.
Bounds snapOutwards(const Bounds& box)
{
    return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
}

/// Fills the box, or with a pen strokes it just inside its edge.
void rasterise(QPainter& painter, const Bounds& box, double radius, const Paint& paint, double penWidth)
{
    // The brush is laid over the full box, not the shrunken one, so a stroke's gradient also
    // reaches from the outermost top to the outermost bottom.
    const QBrush brush = brushFor(paint, box);
    // A pen covers half its width on either side of its path. With a box from 0 to 10 and a pen of
    // 2 the path runs from 1 to 9 and the ink stays within the box. The radius is that of the
    // path.
    painter.setPen(penWidth > 0 ? QPen{brush, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin} : QPen{Qt::NoPen});
    painter.setBrush(penWidth > 0 ? QBrush{} : brush);
    painter.drawRoundedRect(toQt(box.grown(-penWidth / 2)), radius, radius);
}

/// Fades from the inside outwards over the last `width` pixels of the box.
void feather(QPainter& painter, const Bounds& box, double corner, const Gradient& gradient, double width)
{
    // Corners and sides share one ramp, which starts at the line through the corners' centres.
    const double innerEdge = std::max(0.0, 1 - width / corner);
    // With a corner of 20 and a width of 5 the ramp starts at 0.75 and ends at 1, the edge of the
    // box.
    QGradientStops ramp{{innerEdge, toQt(gradient.top)}, {1, toQt(gradient.bottom)}};
    // Qt extends the first stop inwards, so without a clear one the whole inside would take the
    // top colour. It lies one pixel further in, at 0.7 for a corner of 20, which also softens the
    // inner edge.
    if (innerEdge > 0)
        ramp.prepend({std::max(0.0, innerEdge - 1 / corner), toQt(gradient.top.withAlpha(0))});
    // The two points are opposite corners in either order, hence the normalising.
    const auto fill = [&](QPointF from, QPointF to, QGradient&& blend) {
        blend.setStops(ramp);
        painter.fillRect(QRectF{from, to}.normalized(), blend);
    };

    // Centres go clockwise from the top left, and outwards[i] points away from the side between
    // centres i and i + 1. The first round thus fills the top side and then the top right corner,
    // which leans both up and right.
    const QRectF core = toQt(box.grown(-corner));
    const std::array centres{core.topLeft(), core.topRight(), core.bottomRight(), core.bottomLeft()};
    const std::array<QPointF, 4> outwards{{{0, -corner}, {corner, 0}, {0, corner}, {-corner, 0}}};
    // The pieces meet edge to edge, and smoothed edges would show as seams between them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t side = 0; side < centres.size(); ++side) {
        const std::size_t next = (side + 1) % centres.size();
        const QPointF end = centres[next];
        // When the corners take up the full width or height, two centres coincide and there is no
        // side to fill.
        if (centres[side] != end)
            fill(centres[side], end + outwards[side], QLinearGradient{end, end + outwards[side]});
        fill(end, end + outwards[side] + outwards[next], QRadialGradient{end, corner});
    }
    painter.setRenderHint(QPainter::Antialiasing);
}

// The bytes are copied, so the key outlives the list of numbers.
QByteArray bytesOf(std::initializer_list<int> numbers)
{
    return {reinterpret_cast<const char*>(numbers.begin()), std::ssize(numbers) * qsizetype{sizeof(int)}};
}

/// Lengths count to a sixteenth of a pixel.
QByteArray lookOf(const Paint& paint, double length, double otherLength)
{
    // A flat colour is written as a gradient with equal ends, so both give the same key. A length
    // of 3.3 becomes 53 sixteenths.
    const auto* color = std::get_if<Color>(&paint);
    const Gradient blend = color ? Gradient{*color, *color} : std::get<Gradient>(paint);
    return bytesOf({static_cast<int>(toQt(blend.top).rgba()), static_cast<int>(toQt(blend.bottom).rgba()),
                    qCeil(length * 16), qCeil(otherLength * 16)});
}

} // namespace

// The painter's transform has to be set up before this, as both maps are taken once. The second
// one undoes what the painter applies after its world transform, such as a device pixel ratio, so
// that drawWith() can aim at output pixels.
Canvas::Canvas(QPainter& painter, PictureStore& pictures, PictureDecoding decoding)
    : painter_(painter),
      pictures_(pictures),
      decoding_(decoding),
      screenToOutput_(fromQt(painter.deviceTransform())),
      outputToPainter_(fromQt(painter.deviceTransform().inverted() * painter.worldTransform()))
{
}

void Canvas::paint(const DisplayList& list, const Bounds& screen)
{
    // A picture may be missing from this frame, so it is no backdrop.
    const auto backdrop = std::find_if(list.rbegin(), list.rend(), [&](const DisplayItem& item) {
        // The search runs from front to back and stops at the first item that covers the screen.
        // What lies behind it is not painted at all.
        const auto cover = item.cover();
        return cover && cover->encloses(screen) && !dynamic_cast<const Picture*>(item.node);
    });

    Bounds clip = screen;
    // Clips are set by intersection and can only shrink, so this saved state is the way back to a
    // wider one.
    painter_.save();
    clipTo(clip);
    if (backdrop == list.rend())
        painter_.fillRect(toQt(snapEdges(screenToOutput_.mapBox(screen))), Qt::black);

    // The base of a reverse iterator points one past its item, so one step back gives the backdrop
    // itself, which must be painted too.
    for (auto item = backdrop == list.rend() ? list.begin() : std::prev(backdrop.base()); item != list.end(); ++item) {
        // Neighbouring items with equal clips share one setting. Restoring also brings back the
        // older transform and hints, which is why clipTo() sets them again.
        if (item->clip != clip) {
            painter_.restore();
            painter_.save();
            clipTo(clip = item->clip);
        }
        // The drawing methods read this map, so it has to be in place before the node paints.
        objectToOutput_ = item->toScreen.then(screenToOutput_);
        painter_.setOpacity(item->alpha);
        item->node->paintOn(*this);
    }
    painter_.restore();
    // Comes after the last item, because the store spares the pictures that were asked for during
    // this frame.
    pictures_.endFrame();
}

// Makes the painter draw in coordinates that `toOutput` takes to output pixels. An empty transform
// means drawing in output pixels directly.
void Canvas::drawWith(const Transform& toOutput)
{
    const QTransform wanted = toQt(toOutput.then(outputToPainter_));
    if (wanted != painter_.worldTransform())
        painter_.setWorldTransform(wanted);
}

// The clip follows the same rounding as plain boxes, so a box that fills its clip ends on the same
// pixels.
void Canvas::clipTo(const Bounds& onScreen)
{
    drawWith({});
    painter_.setClipRect(toQt(snapEdges(screenToOutput_.mapBox(onScreen))).toRect(), Qt::IntersectClip);
    painter_.setRenderHint(QPainter::Antialiasing);
}

// Scales of 1.5 and 1.505 still count as even, which absorbs small errors from multiplied
// transforms.
bool Canvas::keepsShape() const
{
    return objectToOutput_.isUpright() && std::abs(objectToOutput_.xx - objectToOutput_.yy) < 0.01;
}

// If the object keeps its shape, the painter is set to output pixels and the box comes back mapped
// and snapped, with the scale for radii and pens. Otherwise the painter takes the whole transform,
// the box stays as it is and lengths keep their size.
std::pair<Bounds, double> Canvas::place(const Bounds& box)
{
    drawWith(keepsShape() ? Transform{} : objectToOutput_);
    if (!keepsShape())
        return {box, 1};
    return {snapCorner(objectToOutput_.mapBox(box)), objectToOutput_.xx};
}

void Canvas::fillBox(const Bounds& box, double radius, const Paint& paint)
{
    if (box.isEmpty() || isClear(paint))
        return;
    // A plain upright box needs no smoothing once its edges are on whole pixels. This way also
    // serves uneven scales, which place() would not snap.
    if (radius == 0 && objectToOutput_.isUpright()) {
        const Bounds pixels = snapEdges(objectToOutput_.mapBox(box));
        drawWith({});
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.fillRect(toQt(pixels), brushFor(paint, pixels));
        painter_.setRenderHint(QPainter::Antialiasing);
        return;
    }
    const auto [target, scale] = place(box);
    const auto* color = std::get_if<Color>(&paint);
    // A card of 1000 by 800 with a radius of 24 is over the limit of 200,000 pixels, but each of
    // its ends takes just 24,000. Gradients are left out, since the colours of an end would depend
    // on the full height.
    const double endHeight = std::ceil(radius * scale);
    const bool isCard = color && keepsShape() && target.width() * target.height() > largestStamp &&
                        target.width() * endHeight <= largestStamp && 2 * endHeight < target.height();
    if (isCard)
        fillCard(target, radius * scale, *color);
    else
        drawOutline(target, radius * scale, paint, 0);
}

/// A box too large to keep ready is a plain rectangle between two rounded ends that are not.
void Canvas::fillCard(const Bounds& box, double radius, Color color)
{
    // A radius of 10.3 gives ends 11 pixels high, so the middle starts and stops on whole pixels
    // and meets them without a gap.
    const Bounds middle{box.left, box.top + std::ceil(radius), box.right, box.bottom - std::ceil(radius)};
    const QByteArray look = lookOf(color, radius, 0);
    const auto draw = [&](QPainter& painter) { rasterise(painter, box, radius, color, 0); };
    // Each end draws the full box and keeps its own strip of it. The height of the card is not in
    // the key, because the strip looks the same for any height that leaves room between the ends.
    drawStamped("top" + look, {box.left, box.top, box.right, middle.top}, draw);
    painter_.fillRect(toQt(middle).toRect(), toQt(color));
    drawStamped("bottom" + look, {box.left, middle.bottom, box.right, box.bottom}, draw);
}

void Canvas::strokeBox(const Bounds& box, double radius, const Paint& paint, double width)
{
    if (isClear(paint))
        return;
    // Growing by half the width centres the line on the edge of the box, as rasterise() draws
    // inside the box it gets. Snapping then applies to the outer edge of the line.
    const auto [outer, scale] = place(box.grown(width / 2));
    drawOutline(outer, radius * scale, paint, width * scale);
}

// A pen width of 0 means a filled box, both for the drawing and in the key.
void Canvas::drawOutline(const Bounds& box, double radius, const Paint& paint, double penWidth)
{
    drawStamped("box" + lookOf(paint, radius, penWidth), box,
                [&](QPainter& painter) { rasterise(painter, box, radius, paint, penWidth); });
}

void Canvas::drawStamped(const QByteArray& look, const Bounds& box, const std::function<void(QPainter&)>& draw)
{
    // A turned or unevenly scaled object has no fixed pixels to copy to, and a large image would
    // eat up the stamps' budget.
    if (!keepsShape() || box.width() * box.height() > largestStamp) {
        draw(painter_);
        return;
    }

    const QSize size{qRound(box.width()), qRound(box.height())};
    // The size is part of the key but the position is not, so a moving box finds its image again.
    // The item's alpha is missing too, as it is applied when the image is copied.
    const QImage stamp = pictures_.stamp(bytesOf({size.width(), size.height()}) + look, [&] {
        QImage image{size, QImage::Format_ARGB32_Premultiplied};
        image.fill(Qt::transparent);
        QPainter painter{&image};
        painter.setRenderHint(QPainter::Antialiasing);
        // `draw` works in the coordinates of the box, so its corner is moved to the corner of the
        // image, and gradients move along.
        painter.translate(-box.left, -box.top);
        draw(painter);
        painter.end();
        return image;
    });
    painter_.drawImage(QPointF{box.left, box.top}, stamp);
}

void Canvas::featherBox(const Bounds& box, double radius, const Gradient& gradient, double width)
{
    const auto [outer, scale] = place(box.grown(width / 2));
    // With a radius of 10, a width of 8 and a scale of 2 the corner is 28. With a radius of 0 it
    // is 16, the full fade, unless half the box is smaller. Whole numbers keep the pieces of
    // feather() on pixel edges.
    const double fade = width * scale;
    const double corner =
        std::floor(std::min({std::max(radius + width / 2, width) * scale, outer.width() / 2, outer.height() / 2}));
    // feather() divides by the corner, so a box too small for one is left out.
    if (corner < 1)
        return;
    drawStamped("feather" + lookOf(gradient, corner, fade), outer,
                [&, outer = outer](QPainter& painter) { feather(painter, outer, corner, gradient, fade); });
}

void Canvas::drawPicture(const PictureSource& source, const Bounds& box, double radius, Color tint)
{
    if (box.isEmpty())
        return;
    // These are the lengths of the mapped axes, so a picture turned by 90 degrees is still
    // prepared at the size it covers.
    const double xScale = std::hypot(objectToOutput_.xx, objectToOutput_.yx);
    const double yScale = std::hypot(objectToOutput_.xy, objectToOutput_.yy);
    const Bounds pixels = snapCorner({0, 0, box.width() * xScale, box.height() * yScale});
    // A side of 6144 pixels gives a shrink of 0.5, and the corner radius shrinks with it, so that
    // it looks right once stretched. The tint goes in without its alpha, so fading needs no new
    // image.
    const double shrink = std::min(1.0, longestPreparedSide / std::max(pixels.width(), pixels.height()));
    const PictureLook look{.width = std::max(1, qRound(pixels.width() * shrink)),
                           .height = std::max(1, qRound(pixels.height() * shrink)),
                           .cornerRadius = qRound(radius * std::min(xScale, yScale) * shrink),
                           .tint = tint.withAlpha(1)};
    const QImage image = pictures_.prepared(source, look, decoding_);
    // The file is unreadable, or its picture is still being decoded and no other size is there to
    // show.
    if (image.isNull())
        return;

    const double opacity = painter_.opacity();
    painter_.setOpacity(opacity * tint.alpha);
    const QRectF target = toQt(place(box).first);
    // Smoothing takes Qt off its fast path even where nothing is stretched.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != image.size() || !keepsShape());
    painter_.drawImage(target, image);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setOpacity(opacity);
}

void Canvas::drawText(const ShapedText& text, const Bounds& box, Color color)
{
    const Glyphs& glyphs = *text.glyphs;
    if (glyphs.runs.isEmpty())
        return;

    // A font of 20 pixels gets 4 more on each side, for glyphs that lean out of their line.
    Bounds ink = text.written.grown(glyphs.pixelSize * overhang);
    // Half a unit is allowed, so that a rounding difference in the layout does not cut the text.
    const bool isCutOff = text.size.height > box.height() + 0.5;
    if (isCutOff)
        ink = ink.intersected({0, 0, box.width(), box.height()});
    if (ink.isEmpty())
        return;

    // An empty box is enough to find the snapped corner. Starting on a whole pixel keeps the ink's
    // size the same as the text moves, so its stamp is found again.
    const auto [corner, scale] = place({box.left, box.top, box.left, box.top});
    const Transform toPixels{.xx = scale, .yy = scale, .dx = corner.left, .dy = corner.top};
    const Bounds inPixels = snapOutwards(toPixels.mapBox(ink));
    drawStamped("text" + lookOf(color, glyphs.pixelSize * scale, 0) + glyphs.identity, inPixels,
                [&](QPainter& painter) {
                    // Without a stamp this is the canvas's own painter, so the pen, clip and
                    // transform must be put back.
                    painter.save();
                    if (isCutOff)
                        painter.setClipRect(toQt(inPixels), Qt::IntersectClip);
                    // Added to the present transform, not put in its place, since that one holds
                    // the shift into the stamp or the turn of the object.
                    painter.setWorldTransform(toQt(toPixels), true);
                    painter.setPen(toQt(color));
                    for (const QGlyphRun& run : glyphs.runs)
                        painter.drawGlyphRun({}, run);
                    painter.restore();
                });
}

// The page paints from 0, 0 in its own units and without snapping. Saving and restoring keeps its
// changes to the painter from reaching later items.
void Canvas::drawPage(WebPage& page, const Bounds& box)
{
    painter_.save();
    drawWith(Transform{.dx = box.left, .dy = box.top}.then(objectToOutput_));
    painter_.setClipRect(QRectF{0, 0, box.width(), box.height()}, Qt::IntersectClip);
    page.paint(painter_);
    painter_.restore();
}

} // namespace platform
