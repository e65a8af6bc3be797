/*
 * Lays a touch-swallowing background over the content area, puts a picture or glyph, two texts and
 * one button on it through `newNoData`, and fades the whole in. The button leads to `accept()`,
 * which fades the popup out, removes it and runs the callback that the constructor moved out of
 * the options.
 */
#include "app/ui/call_to_action_popup.h"

#include <utility>

#include "ui_framework/ui.h"
#include "ui_framework/ui/no_data.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr Milliseconds fadeTime{200};
constexpr double fitPadding = 32;

} // namespace

CallToActionPopup::CallToActionPopup(Placement placement, Ui& toolkit, Options options)
    : Component(placement, toolkit, {toolkit.screen.contentWidth / 2, toolkit.screen.contentHeight / 2}),
      touchCallback_(std::move(options.touchCallback))
{
    auto& background = add<Rect>({.width = ui.screen.contentWidth, .height = ui.screen.contentHeight});
    background.swallowTouches();

    const WidgetButtonOptions button{
        .config = ButtonConfig{.style = ButtonStyle::flatFill, .touchCallback = [this] { accept(); }},
        .label = ButtonLabel{.text = options.button_label}};
    const auto& block = ui.newNoData(
        *this,
        {.image = {.isActive = !options.filename.empty(), .fileName = options.filename, .color = ui.colors.primary},
         .icon = options.icon ? std::optional{Caption{.text = options.icon}} : std::nullopt,
         .title = {.text = options.title},
         .description = {.text = options.description},
         .button = button});
    // The block's height is known only once it is drawn, so the background starts at full height
    // and is cut here.
    if (options.fit)
        background.setHeight(block.height() + px(fitPadding));

    // Set before the animation, so that nothing shows while the delay runs.
    setAlpha(0);
    animate({.alpha = 1, .time = fadeTime, .delay = options.delay});
}

void CallToActionPopup::accept()
{
    // `exchange` gives the old value: false on the first tap, true on another during the fade, so
    // the callback runs once.
    if (std::exchange(isLeaving_, true))
        return;
    animate({.alpha = 0, .time = fadeTime, .onComplete = [this] { remove(); }});
    if (touchCallback_)
        touchCallback_();
}

} // namespace fuvo
