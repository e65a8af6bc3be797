/*
 * Keeps a shaped form of the text in step with its options and draws it. Changes to wording, font,
 * size or box go through reshape(), which asks the stage's typesetter for a new shape and then
 * sets the node's size from it. Colour is applied at drawing time and needs no reshaping.
 */
#include "platform/display/text.h"

#include "platform/display/internal/canvas.h"
#include "platform/display/internal/stage_parts.h"
#include "platform/display/stage.h"

namespace platform {

Text::Text(Placement placement, Options options) : Node(placement), options_(std::move(options))
{
    setPosition(options_.x, options_.y);
    setAnchor(options_.anchorX, options_.anchorY);
    reshape();
}

const std::string& Text::text() const
{
    return options_.text;
}

void Text::setText(std::string text)
{
    if (text == options_.text)
        return;
    options_.text = std::move(text);
    reshape();
}

const std::string& Text::font() const
{
    return options_.font;
}

void Text::setFont(std::string font)
{
    options_.font = std::move(font);
    reshape();
}

double Text::fontSize() const
{
    return options_.fontSize;
}

void Text::setFontSize(double size)
{
    options_.fontSize = size;
    reshape();
}

Color Text::color() const
{
    return options_.color;
}

void Text::setColor(Color color)
{
    changeLooks(options_.color, color);
}

// A side not given keeps its earlier option. The request is only stored here; the final size comes
// from the shaped text.
void Text::applySize(std::optional<double> width, std::optional<double> height)
{
    if (width)
        options_.width = width;
    if (height)
        options_.height = height;
    reshape();
}

void Text::reshape()
{
    changeLooks(shaped_, stage().parts().typesetter.shape(options_));
    const Size size = shaped_->boxFor(options_);
    // Names the base version on purpose: the override above calls reshape(), so going through it
    // would recurse without end.
    Node::applySize(size.width, size.height);
}

Bounds Text::writtenBounds() const
{
    const Bounds box = anchoredBox();
    // The written area is relative to the box's corner, so it is shifted there and then clipped to
    // the box.
    return Transform{.dx = box.left, .dy = box.top}.mapBox(shaped_->written).intersected(box);
}

void Text::paintOn(Canvas& canvas) const
{
    const Bounds box = anchoredBox();
    if (options_.emboss) {
        const auto edge = [&](double offset, Color color) {
            canvas.drawText(*shaped_, Transform{.dx = offset, .dy = offset}.mapBox(box), color);
        };
        // Both edges go down before the text, which covers all but their rims: the highlight one
        // unit right and down, the shadow one unit left and up.
        edge(1, options_.emboss->highlight);
        edge(-1, options_.emboss->shadow);
    }
    canvas.drawText(*shaped_, box, options_.color);
}

} // namespace platform
