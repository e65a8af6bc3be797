/*
 * Picks fonts, sizes and glyphs by look; `regular`, `medium`, `icons` and `icon` must stay
 * declared before the styles that copy them.
 */
#include "ui_framework/css/fonts.h"

#include "platform/display/text.h"

namespace ui_framework {

Fonts::Fonts(bool isIos)
    : regular(isIos ? platform::systemFont : "Roboto-Regular"),
      medium(isIos ? platform::systemFontBold : "Roboto-Medium"),
      icon(isIos),
      back{{regular, isIos ? 16.0 : 17.0}, icon.back, icons, isIos ? 32.0 : 26.0},
      subheading(isIos ? TextStyle{medium, 16} : TextStyle{regular, 14})
{
}

} // namespace ui_framework
