/*
 * Stacks two text blocks downwards from the tile's top edge. The defaults come from `getSetting`,
 * and the options resize them before the text width and the start line are worked out.
 */
#include "app/ui/home_recent_ordered_products.h"

#include "app/ui/picture_part.h"
#include "ui_framework/ui.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double widthShare = 0.5;
constexpr double textMargins = 8;
constexpr double titleDrop = 4;

} // namespace

HomeRecentOrderedProducts::Setting HomeRecentOrderedProducts::getSetting(const Ui& ui)
{
    return {.width = shareOfPage(ui, widthShare),
            .height = ui.screen.toPx(72),
            .title = {ui.fonts.semi_bold, ui.screen.toPx(18), ui.colors.black},
            .description = {ui.fonts.regular, ui.screen.toPx(12), ui.colors.black}};
}

HomeRecentOrderedProducts::HomeRecentOrderedProducts(Placement placement, Ui& toolkit, const Options& options)
    : Component(placement, toolkit, {options.config.x, options.config.y})
{
    Setting setting = getSetting(ui);
    options.config.resize(setting);
    const double width = setting.width - px(textMargins);
    // Positions count from the tile's centre: at 72 high and one pixel per unit, the title's top
    // edge lies at -36 + 4 = -32.
    const double top = -setting.height / 2 + px(titleDrop);

    const Text& title = addText(*this, setting.title, {.text = options.title, .y = top, .width = width, .anchorY = 0});
    // The description starts at the title's measured end, so a title that wraps pushes it down.
    if (!options.description.empty()) {
        addText(*this, setting.description,
                {.text = options.description, .y = top + title.height(), .width = width, .anchorY = 0});
    }
}

} // namespace fuvo
