/*
 * Turns a few shadow settings into the options of a rounded box with a feathered gradient outline,
 * which `Ui::newShadow` adds to a parent.
 */
#include "ui_framework/ui/shadow.h"

#include "platform/display/group.h"
#include "ui_framework/ui.h"

namespace ui_framework {

using namespace platform;

namespace {

Rect::Options outline(const Ui& ui, const ShadowOptions& shadow)
{
    const double offset = shadow.offset.value_or(ui.screen.toPx(2));
    // An offset of 4 gives a stroke of 8. Without one, both values fall back to sizes taken from
    // the screen.
    const double strokeWidth = shadow.strokeWidth.value_or(shadow.offset ? 2 * offset : ui.screen.toPx(5));
    // Edge anchors move the box by half its stroke: offset 4 with `anchorY` 0 gives y = 4 - 4 = 0.
    const double shift = shadow.anchorY == 0 ? -strokeWidth / 2 : shadow.anchorY == 1 ? strokeWidth / 2 : 0;
    return {
        .y = offset + shift,
        .width = shadow.width,
        .height = shadow.height,
        .anchorY = shadow.anchorY,
        .cornerRadius = shadow.radius,
        .fill = shadow.color,
        .stroke = Gradient{black.withAlpha(shadow.startAlpha), transparent},
        .strokeWidth = strokeWidth,
    };
}

} // namespace

Shadow::Shadow(Placement placement, Ui& ui, const Options& options) : Rect(placement, outline(ui, options))
{
    setStrokeFeathered(true);
}

Shadow& Ui::newShadow(Group& parent, ShadowOptions options)
{
    return parent.add<Shadow>(*this, std::move(options));
}

} // namespace ui_framework
