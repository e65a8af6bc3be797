/*
 * Builds the frame shared by overlay pages and fades it in and out. The frame is a scrolling list
 * with an action button that stays hidden until a derived page shows it. The filler row is sized
 * from the rows already present, so it is added after them. Both fades act on the owner's
 * container, not on the list alone.
 */
#include "app/screen/detail_page.h"

#include <algorithm>

#include "app/screen/detail_rows.h"
#include "app/screen/fragment.h"
#include "app/ui/wide_button.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double buttonBottomMargin = 50;

constexpr double unseenAlpha = 0.01; ///< Wholly transparent, the page would let touches through.
constexpr auto fadeInDelay = 100ms;
constexpr auto fadeInTime = 250ms;
constexpr auto fadeOutTime = 300ms;

} // namespace

DetailPage::DetailPage(Fragment& owner, TouchCallback onAction, std::optional<Color> color)
    : Page(owner,
           {.color = color,
            .navbar = {{.fillColor = transparent, .shadow = false, .lineIsActive = false, .isHitTestable = false}},
            .leaveButton = LeaveButton::close,
            .loader = {.locksInput = true}}),
      list(addList({.isBounceEnabled = true}, {.startsAtTop = true, .pullDownGoesBack = true})),
      button(addWideButton(ui, bars, "", std::move(onAction))),
      overlay_(owner.container)
{
    button.setY(screenHeight - px(buttonBottomMargin) - button.background().height() / 2);
    button.setVisible(false);
    // Rows that scroll up pass under the clock, which stays readable on a ground of the page's own colour.
    if (const Ref<Rect> ground = statusbar.bg())
        ground->setFill(background.fill());
}

void DetailPage::fillMissingScrollSpace()
{
    // Items are counted from 1, and a null item marks the end.
    double rowsHeight = 0;
    for (int index = 1; const ScrollItem* item = list.getItemAt(index); ++index)
        rowsHeight += item->height;
    // On a screen 400 wide and 800 high, rows of 500 get a filler of 200 + 300, for 1000 in all;
    // rows of 900 get just 200.
    list.insertItem(blankRow(screenWidth / 2 + std::max(0.0, screenHeight - rowsHeight)));
    list.updateScrollSize();
}

void DetailPage::fadeIn(std::function<void()> onDone)
{
    // Set before the animation, so that the page is barely visible but already takes touches
    // during the delay.
    overlay_.setAlpha(unseenAlpha);
    overlay_.animate({.alpha = 1, .time = fadeInTime, .delay = fadeInDelay, .onComplete = std::move(onDone)});
}

void DetailPage::fadeOut(double drop, std::function<void()> onDone)
{
    overlay_.animate({.y = drop, .alpha = 0, .time = fadeOutTime, .onComplete = std::move(onDone)});
}

} // namespace fuvo
