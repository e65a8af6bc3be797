#include "ui_framework/ui/frame.h"

#include "ui_framework/ui.h"
#include "ui_framework/ui/shadow.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double inactiveAlpha = 0.8;

} // namespace

Frame::Frame(Placement placement, Ui& ui, const Options& options) : Group(placement)
{
    const auto& screen = ui.theme().screen;
    const bool isIos = phoneLook(options.look, ui.config) == Look::ios;
    const double width = options.width.value_or(screen.contentWidth - screen.toPx(32));
    const double height = options.height.value_or(screen.toPx(192));
    const double cornerRadius = options.cornerRadius.value_or(screen.toPx(isIos ? 4 : 3));

    ui.newShadow(*this, {.width = width,
                         .height = height,
                         .radius = cornerRadius,
                         .offset = options.offset.value_or(screen.toPx(2)),
                         .strokeWidth = options.strokeWidth.value_or(screen.toPx(5)),
                         .startAlpha = options.startAlpha});
    background_ = add<Rect>({.width = width, .height = height, .cornerRadius = cornerRadius});
    background_->setHitTestable(true);
    setPosition(screen.toPx(options.x), screen.toPx(options.y));
}

void Frame::setIsActive(bool isOn)
{
    setAlpha(isOn ? 1 : inactiveAlpha);
}

Frame& Ui::newFrame(Group& parent, FrameOptions options)
{
    return parent.add<Frame>(*this, std::move(options));
}

} // namespace ui_framework
