/*
 * Replaces the look-dependent glyphs with their iOS forms, some of which bring an outline.
 */
#include "ui_framework/css/icons.h"

namespace ui_framework {

Icons::Icons(bool isIos)
{
    // Any other look keeps the values of the member initialisers, where no `OutlinedGlyph` has an
    // outline.
    if (!isIos)
        return;
    back = "\uF3CF";
    arrow_right = "\uF3D3";
    menu = "\uF20E";
    home = {"\uF448", "\uF447"};
    list = {"\uF454", "\uF453"};
    search = "\uF4A4";
    options = {"\uF4A6", "\uF4A7"};
    account = {"\uF47E", "\uF47D"};
    people = {"\uF47C", "\uF47B"};
    bolt = {"\uF3E6", "\uF3E5"};
    body = {"\uF3E4", "\uF3E3"};
    info = {"\uF44D", "\uF44C"};
    puls = {"\uF492", "\uF493"};
    settings = "\uF43D";
    loader = "\uF29D";
    plus = "\uF489";
    message = {"\uF3FC", "\uF3FB"};
    logout = "\uF29F";
}

} // namespace ui_framework
