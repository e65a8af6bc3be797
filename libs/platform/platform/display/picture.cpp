/*
 * Opens its source once, at construction, from the stage's picture store. Painting stretches that
 * source over the node's box, with size, corners and tint kept by the Shape base. Without a
 * source, nothing is painted and no area counts as opaque.
 */
#include "platform/display/picture.h"

#include "platform/display/internal/canvas.h"
#include "platform/display/internal/stage_parts.h"
#include "platform/display/stage.h"

namespace platform {

Picture::Picture(Placement placement, const Options& options)
    : Shape(placement), file_(options.file), source_(stage().parts().pictures.open(file_))
{
    const Size ownSize = source_ ? source_->size : Size{};
    setPosition(options.x, options.y);
    setAnchor(options.anchorX, options.anchorY);
    // A side left out takes the source's own size, or 0 when the file could not be read.
    setSize(options.width.value_or(ownSize.width), options.height.value_or(ownSize.height));
    setCornerRadius(options.cornerRadius);
    setFill(options.tint);
}

const FileName& Picture::file() const
{
    return file_;
}

bool Picture::isReadable() const
{
    return source_ != nullptr;
}

std::optional<Bounds> Picture::opaqueBounds() const
{
    return source_ && source_->isOpaque ? Shape::opaqueBounds() : std::nullopt;
}

void Picture::paintOn(Canvas& canvas) const
{
    if (!source_)
        return;
    const auto* gradient = std::get_if<Gradient>(&fill());
    // A gradient set later through setFill tints with its top colour alone.
    canvas.drawPicture(*source_, anchoredBox(), drawnRadius(), gradient ? gradient->top : std::get<Color>(fill()));
    paintStroke(canvas);
}

} // namespace platform
