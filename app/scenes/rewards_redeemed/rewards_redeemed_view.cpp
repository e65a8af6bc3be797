/*
 * Turns redeemed reward records into list rows, or into a single message row when there are none.
 * The scene clears the old rows before it calls addItems, which only appends. A tap on a row hands
 * its record back to the scene.
 */
#include "app/scenes/rewards_redeemed/rewards_redeemed_view.h"

#include "app/scenes/rewards_redeemed/rewards_redeemed.h"
#include "app/screen/entry_row.h"
#include "ui_framework/ui/row.h"

namespace fuvo {

using namespace ui_framework;

namespace {

constexpr double rowSpacing = 8;
constexpr double emptyTitleSize = 20;

} // namespace

RewardsRedeemedView::RewardsRedeemedView(RewardsRedeemedScene& scene)
    : Page(scene, {.navbar = {{.title = "Nagrody"}}}),
      scene_(scene),
      list_(addList({.verticalSpacing = px(rowSpacing)}))
{
}

void RewardsRedeemedView::addItems(const RewardRedeemedList& records)
{
    for (const RewardRedeemedPtr& record : records)
        addRecord(record);
    if (records.empty())
        addEmptyRow();
    // Runs once, after the last row, so that the scroll range covers them all.
    list_.updateScrollSize();
}

void RewardsRedeemedView::addRecord(const RewardRedeemedPtr& record)
{
    // Dereferenced without a check: RewardsRedeemedScene::show gives a record without a reward a
    // substitute before it gets here.
    const Reward& reward = *record->reward;
    const bool isUsed = record->state == RedeemedState::used;
    // A used reward named "Kawa" reads "Kawa | UŻYTY" and is drawn inactive, yet it keeps its tap
    // handler and still opens.
    ListEntry entry{.title = isUsed ? reward.name + " | UŻYTY" : reward.name, .isActive = !isUsed};
    if (reward.expirationDate)
        entry.description = "ważne do: " + app.temp_helper.timestampToString(*reward.expirationDate, true);
    list_.insertItem(entryRow(ui, entry, [this, record] { scene_.onRowTouch(record); }));
}

void RewardsRedeemedView::addEmptyRow()
{
    const RowOptions options{.config = {.style = RowStyle::settingsCategory},
                             .title = {.isActive = true,
                                       .text = "Nie masz aktywnych nagród.",
                                       .font = ui.fonts.semi_bold,
                                       .fontSize = px(emptyTitleSize)},
                             .line = {.isActive = false}};
    // The height comes from the same row style that the options use, so the two must change
    // together.
    list_.insertItem({.height = ui.getRowSettings(RowStyle::settingsCategory).config.height,
                      .isCategory = true,
                      .onRender = [this, options](ScrollRow& row) { ui.newRow(row, options); }});
}

} // namespace fuvo
