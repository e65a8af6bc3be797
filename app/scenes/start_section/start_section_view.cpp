/*
 * Draws the page on which a customer picks a section, as a centred grid of round tiles. The
 * constructor sets up the page with its bars and then creates the list. Items added afterwards
 * become one cell each, whose disc and caption are built when the cell is rendered. Taps go back
 * to the scene, which decides what happens with the section.
 */
#include "app/scenes/start_section/start_section_view.h"

#include <algorithm>

#include "app/scenes/start_section/start_section.h"
#include "platform/display/text.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/toast.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double cellSize = 150;
constexpr double gridPadding = 8;
constexpr double discRadius = 66;
constexpr double pictureSize = 64;
constexpr double pictureY = -16;
constexpr double captionY = 32;
constexpr double captionWidth = 100;
constexpr double captionSize = 14;
constexpr double longCaptionSize = 12;
/// The iOS look's own toast is as grey as the tiles that it lies on.
constexpr Color toastColor = black.withAlpha(0.8);

} // namespace

// The grid is created by a member function while the members are still being initialised. That
// works because the Page base is complete by then, but addGrid must not use grid_ itself.
StartSectionView::StartSectionView(StartSectionScene& scene)
    : Page(scene, {.statusbar = {.color = scene.config.app.home.background_color},
                   .navbar = {{.title = "Wybierz sekcję",
                               .textColor = black,
                               .titleAlign = Align::center,
                               .shadow = true,
                               .lineIsActive = true}},
                   .leaveButton = LeaveButton::none}),
      scene_(scene),
      grid_(addGrid())
{
}

ScrollView& StartSectionView::addGrid()
{
    // As many whole cells as fit, but at least one, since a screen narrower than a cell would
    // otherwise give no columns and no width. If a cell comes to 150 pixels, a screen of 400 gives
    // 2 columns.
    const int columns = std::max(1, static_cast<int>(screenWidth / px(cellSize)));
    const double width = columns * px(cellSize);
    // The rest is split evenly beside the columns: in that example (400 - 300) / 2 leaves 50 on
    // each side.
    return addList({.tag = "sections",
                    .left = (screenWidth - width) / 2,
                    .width = width,
                    .topPadding = px(gridPadding),
                    .bottomPadding = px(gridPadding) + ui.screen.getBottomInset(),
                    .hideScrollBar = true,
                    .columns = columns});
}

void StartSectionView::addItem(const SectionItem& section)
{
    // Both callbacks can run after this call has returned, so they hold their own copy of the
    // section instead of the caller's reference.
    grid_.insertItem({.height = px(cellSize),
                      .onRender = [this, section](ScrollRow& cell) { drawTile(cell, section); },
                      .onTap = [this, section] { scene_.onRowTouch(section); }});
}

void StartSectionView::drawTile(Group& cell, const SectionItem& section)
{
    // An inactive section differs only in its colours here. Its cell still reports taps, so the
    // scene has to tell the two kinds apart.
    Button& disc = ui.newButton(cell, {.config = {.style = ButtonStyle::floating,
                                                  .radius = px(discRadius),
                                                  .color = section.is_active ? ui.colors.accent : ui.colors.gray},
                                       .icon = {.text = ""},
                                       .image = {.file = section.image,
                                                 .width = px(pictureSize),
                                                 .height = px(pictureSize),
                                                 .y = px(pictureY),
                                                 .isActive = true}});

    // The button's own label does not wrap, and the backend words the seasonal sections.
    Text& caption = disc.add<Text>({.text = section.label,
                                    .y = px(captionY),
                                    .width = px(captionWidth),
                                    .font = ui.fonts.bold,
                                    .fontSize = px(captionSize),
                                    .align = Align::center,
                                    .color = section.is_active ? white : ui.colors.grayDarkExtra});
    // The height is measured after wrapping. At 14 units the limit is 28, and a taller caption is
    // set in 12 units, once, without measuring again.
    if (caption.height() > 2 * caption.fontSize())
        caption.setFontSize(px(longCaptionSize));
}

void StartSectionView::updateScroll()
{
    grid_.updateScrollSize();
}

void StartSectionView::showComingSoon()
{
    ui.newToast({.config = {.y = screenHeight / 2, .color = toastColor},
                 .label = {.text = "sekcja będzie dostępna wkrótce", .color = white}});
}

} // namespace fuvo
