/*
 * Builds one accent-coloured button whose height, corners and font all scale with the screen
 * through toPx.
 */
#include "app/ui/wide_button.h"

#include "ui_framework/ui.h"

namespace fuvo {

using namespace ui_framework;

Button& addWideButton(Ui& ui, platform::Group& parent, std::string label, TouchCallback onTouch)
{
    const Screen& screen = ui.screen;
    // The 32 taken off the width leaves 16 on either side of the centre. A corner radius of 22,
    // half the height of 44, rounds the ends into half circles.
    return ui.newButton(parent,
                        {.look = Look::android,
                         .config = {.style = ButtonStyle::raisedFill,
                                    .x = screen.contentWidth / 2,
                                    .width = screen.contentWidth - screen.toPx(32),
                                    .height = screen.toPx(44),
                                    .cornerRadius = screen.toPx(22),
                                    .color = ui.colors.accent,
                                    .touchCallback = std::move(onTouch)},
                         .label = {.text = std::move(label), .font = ui.fonts.semi_bold, .fontSize = screen.toPx(16)}});
}

} // namespace fuvo
