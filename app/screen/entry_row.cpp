/*
 * Makes a list item around a toolkit row whose height depends on its texts. The row is built once
 * just to be measured, and the same options draw it again on render, so both results agree.
 */
#include "app/screen/entry_row.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/row.h"

namespace fuvo {

using namespace ui_framework;

namespace {

constexpr double usualHeight = 100;
constexpr double textPadding = 16;

double naturalHeight(Ui& ui, const RowOptions& options)
{
    Row& sample = ui.newRow(ui.platform.stage.root(), options);
    const double height = sample.height();
    // Without this the sample would stay on the stage's root.
    sample.remove();
    return height;
}

} // namespace

ScrollItemOptions entryRow(Ui& ui, const ListEntry& entry, std::function<void()> onTap)
{
    // With a tap handler the arrow is left to the row style; without one it is switched off.
    const RowOptions options{.config = {.style = RowStyle::settings},
                             .title = {.isActive = true, .text = entry.title},
                             .description = {.isActive = !entry.description.empty(), .text = entry.description},
                             .arrow = {.isActive = onTap ? std::nullopt : std::optional{false}},
                             .line = {.isActive = false}};
    const auto draw = [&ui, options, isActive = entry.isActive](ScrollRow& row) {
        ui.newRow(row, options).setIsActive(isActive);
    };
    // At a scale of 1, a natural height of 110 gives 126, while 80 gives 96 and so the usual 100.
    return {.height = std::max(ui.screen.toPx(usualHeight), naturalHeight(ui, options) + ui.screen.toPx(textPadding)),
            .onRender = draw,
            .onTap = std::move(onTap)};
}

} // namespace fuvo
