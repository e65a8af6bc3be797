/*
 * Centres a group on the screen and fills it from back to front: the dimmed backdrop first, then
 * the picture over it.
 */
#include "app/ui/image_popup.h"

#include "platform/display/shape.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/press.h"

namespace fuvo {

using namespace platform;

namespace {

constexpr Color dimming = black.withAlpha(0.7);
constexpr Milliseconds fadeTime{200};
constexpr Milliseconds pictureFadeTime{700};

} // namespace

ImagePopup::ImagePopup(Placement placement, ui_framework::Ui& ui, const RemotePicture& picture) : Group(placement)
{
    const double side = ui.screen.contentWidth;
    setPosition(side / 2, ui.screen.contentHeight / 2);

    auto& backdrop = add<Rect>({.width = side, .height = ui.screen.contentHeight, .fill = dimming});
    backdrop.onTap([](const TapEvent&) { return true; });
    // The handler does not use the popup again after `remove()`.
    backdrop.onTouch([this](const TouchEvent& event) {
        if (ui_framework::performs(event.phase))
            remove();
        return true;
    });
    addRemotePicture(
        ui, *this, picture,
        {.width = side, .height = side, .fade = true, .fadeTime = pictureFadeTime, .dontShowPlaceholder = true});

    // Set before the animation, so that the fade starts from nothing. The popup takes 200 ms to
    // appear, while the picture has its own, longer fade of 700 ms.
    setAlpha(0);
    animate({.alpha = 1, .time = fadeTime});
}

} // namespace fuvo
