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

/// A rounded or stroked box of up to this many pixels is kept ready as an image.
constexpr double largestStamp = 1000 * 200;

Transform fromQt(const QTransform& map)
{
    return {map.m11(), map.m12(), map.m21(), map.m22(), map.dx(), map.dy()};
}

QRectF toQt(const Bounds& box)
{
    return {box.left, box.top, box.width(), box.height()};
}

QColor toQt(Color color)
{
    const auto unit = [](double component) { return static_cast<float>(std::clamp(component, 0.0, 1.0)); };
    return QColor::fromRgbF(unit(color.red), unit(color.green), unit(color.blue), unit(color.alpha));
}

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

bool isClear(const Paint& paint)
{
    const auto* color = std::get_if<Color>(&paint);
    return color && color->alpha <= 0;
}

/// Neighbours keep touching, and a hairline keeps one pixel.
Bounds snapEdges(const Bounds& box)
{
    const double left = roundHalfUp(box.left);
    const double top = roundHalfUp(box.top);
    return {left, top, std::max(left + 1, roundHalfUp(box.right)), std::max(top + 1, roundHalfUp(box.bottom))};
}

/// The size does not depend on the position, so a moving circle stays round and a moving picture is prepared once.
Bounds snapCorner(const Bounds& box)
{
    const auto whole = [](double length) { return std::max(1.0, roundHalfUp(length + 1e-6)); };
    const double left = roundHalfUp(box.left);
    const double top = roundHalfUp(box.top);
    return {left, top, left + whole(box.width()), top + whole(box.height())};
}

/// Fills the box, or with a pen strokes it just inside its edge.
void rasterise(QPainter& painter, const Bounds& box, double radius, const Paint& paint, double penWidth)
{
    const QBrush brush = brushFor(paint, box);
    painter.setPen(penWidth > 0 ? QPen{brush, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin} : QPen{Qt::NoPen});
    painter.setBrush(penWidth > 0 ? QBrush{} : brush);
    painter.drawRoundedRect(toQt(box.grown(-penWidth / 2)), radius, radius);
}

std::string stampKey(const Bounds& box, double radius, const Paint& paint, double penWidth)
{
    const auto* color = std::get_if<Color>(&paint);
    const Gradient blend = color ? Gradient{*color, *color} : std::get<Gradient>(paint);
    return QString::asprintf("box %d %d %d %d %x %x", qRound(box.width()), qRound(box.height()), qRound(radius * 16),
                             qCeil(penWidth * 16), toQt(blend.top).rgba(), toQt(blend.bottom).rgba())
        .toStdString();
}

} // namespace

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
        const auto cover = item.cover();
        return cover && cover->encloses(screen) && !dynamic_cast<const Picture*>(item.node);
    });

    Bounds clip = screen;
    painter_.save();
    clipTo(clip);
    if (backdrop == list.rend())
        painter_.fillRect(toQt(snapEdges(screenToOutput_.mapBox(screen))), Qt::black);

    for (auto item = backdrop == list.rend() ? list.begin() : std::prev(backdrop.base()); item != list.end(); ++item) {
        if (item->clip != clip) {
            painter_.restore();
            painter_.save();
            clipTo(clip = item->clip);
        }
        objectToOutput_ = item->toScreen.then(screenToOutput_);
        painter_.setOpacity(item->alpha);
        item->node->paintOn(*this);
    }
    painter_.restore();
    pictures_.endFrame();
}

void Canvas::drawWith(const Transform& toOutput)
{
    const Transform map = toOutput.then(outputToPainter_);
    const QTransform wanted{map.xx, map.yx, map.xy, map.yy, map.dx, map.dy};
    if (wanted != painter_.worldTransform())
        painter_.setWorldTransform(wanted);
}

void Canvas::clipTo(const Bounds& onScreen)
{
    drawWith({});
    painter_.setClipRect(toQt(snapEdges(screenToOutput_.mapBox(onScreen))).toRect(), Qt::IntersectClip);
    painter_.setRenderHint(QPainter::Antialiasing);
}

bool Canvas::keepsShape() const
{
    return objectToOutput_.isUpright() && std::abs(objectToOutput_.xx - objectToOutput_.yy) < 0.01;
}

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
    if (radius == 0 && objectToOutput_.isUpright()) {
        const Bounds pixels = snapEdges(objectToOutput_.mapBox(box));
        drawWith({});
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.fillRect(toQt(pixels), brushFor(paint, pixels));
        painter_.setRenderHint(QPainter::Antialiasing);
        return;
    }
    const auto [target, scale] = place(box);
    drawOutline(target, radius * scale, paint, 0);
}

void Canvas::strokeBox(const Bounds& box, double radius, const Paint& paint, double width)
{
    if (isClear(paint))
        return;
    const auto [outer, scale] = place(box.grown(width / 2));
    drawOutline(outer, radius * scale, paint, width * scale);
}

void Canvas::drawOutline(const Bounds& box, double radius, const Paint& paint, double penWidth)
{
    if (!keepsShape() || box.width() * box.height() > largestStamp) {
        rasterise(painter_, box, radius, paint, penWidth);
        return;
    }

    // Qt shares even a small smooth shape out among threads, which costs far more than copying a ready one.
    const QImage stamp = pictures_.stamp(stampKey(box, radius, paint, penWidth), [&] {
        QImage image{qRound(box.width()), qRound(box.height()), QImage::Format_ARGB32_Premultiplied};
        image.fill(Qt::transparent);
        QPainter painter{&image};
        painter.setRenderHint(QPainter::Antialiasing);
        rasterise(painter, {0, 0, box.width(), box.height()}, radius, paint, penWidth);
        painter.end();
        return image;
    });
    painter_.drawImage(QPointF{box.left, box.top}, stamp);
}

void Canvas::featherBox(const Bounds& box, double radius, const Gradient& gradient, double width)
{
    const auto [outer, scale] = place(box.grown(width / 2));
    const double corner =
        std::floor(std::min({std::max(radius + width / 2, width) * scale, outer.width() / 2, outer.height() / 2}));
    if (corner < 1)
        return;

    // Corners and sides share one ramp, which starts at the line through the corners' centres.
    const double innerEdge = std::max(0.0, 1 - width * scale / corner);
    QGradientStops ramp{{innerEdge, toQt(gradient.top)}, {1, toQt(gradient.bottom)}};
    if (innerEdge > 0)
        ramp.prepend({std::max(0.0, innerEdge - 1 / corner), toQt(gradient.top.withAlpha(0))});
    const auto fill = [&](QPointF from, QPointF to, QGradient&& blend) {
        blend.setStops(ramp);
        painter_.fillRect(QRectF{from, to}.normalized(), blend);
    };

    const QRectF core = toQt(outer.grown(-corner));
    const std::array centres{core.topLeft(), core.topRight(), core.bottomRight(), core.bottomLeft()};
    const std::array<QPointF, 4> outwards{{{0, -corner}, {corner, 0}, {0, corner}, {-corner, 0}}};
    painter_.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t side = 0; side < centres.size(); ++side) {
        const std::size_t next = (side + 1) % centres.size();
        const QPointF end = centres[next];
        if (centres[side] != end)
            fill(centres[side], end + outwards[side], QLinearGradient{end, end + outwards[side]});
        fill(end, end + outwards[side] + outwards[next], QRadialGradient{end, corner});
    }
    painter_.setRenderHint(QPainter::Antialiasing);
}

void Canvas::drawPicture(const PictureSource& source, const Bounds& box, double radius, Color tint)
{
    if (box.isEmpty())
        return;
    const double xScale = std::hypot(objectToOutput_.xx, objectToOutput_.yx);
    const double yScale = std::hypot(objectToOutput_.xy, objectToOutput_.yy);
    const Bounds pixels = snapCorner({0, 0, box.width() * xScale, box.height() * yScale});
    const double shrink = std::min(1.0, longestPreparedSide / std::max(pixels.width(), pixels.height()));
    const PictureLook look{.width = std::max(1, qRound(pixels.width() * shrink)),
                           .height = std::max(1, qRound(pixels.height() * shrink)),
                           .cornerRadius = qRound(radius * std::min(xScale, yScale) * shrink),
                           .tint = tint.withAlpha(1)};
    const QImage image = pictures_.prepared(source, look, decoding_);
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
    Transform toOutput = Transform{.dx = box.left, .dy = box.top}.then(objectToOutput_);
    toOutput.dx = roundHalfUp(toOutput.dx);
    toOutput.dy = roundHalfUp(toOutput.dy);
    drawWith(toOutput);

    const bool isCutOff = text.size.height > box.height() + 0.5;
    if (isCutOff) {
        painter_.save();
        painter_.setClipRect(QRectF{0, 0, box.width(), box.height()}.toAlignedRect(), Qt::IntersectClip);
    }
    painter_.setPen(toQt(color));
    for (const QGlyphRun& run : text.glyphs->runs)
        painter_.drawGlyphRun({}, run);
    if (isCutOff)
        painter_.restore();
}

void Canvas::drawPage(WebPage& page, const Bounds& box)
{
    painter_.save();
    drawWith(Transform{.dx = box.left, .dy = box.top}.then(objectToOutput_));
    painter_.setClipRect(QRectF{0, 0, box.width(), box.height()}, Qt::IntersectClip);
    page.paint(painter_);
    painter_.restore();
}

} // namespace platform
