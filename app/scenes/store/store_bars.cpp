/*
 * Runs the store page's status bar, navbar and category strip, which are hidden over the top of
 * the list and turn solid once it has scrolled far enough. The constructor adds either the
 * one-store build's address and options widgets or a disc behind the back arrow. Showing a store
 * then adds the favourite and info buttons and fits its name beside them. The list's position
 * comes in through followList, which switches the bars and moves the strip.
 */
#include "app/scenes/store/store_bars.h"

#include <algorithm>

#include "app/data/glyphs.h"
#include "app/scenes/store/store.h"
#include "app/ui/address_bar.h"
#include "app/ui/filter_list.h"
#include "app/ui/options_bar.h"
#include "ui_framework/ui/navbar.h"
#include "ui_framework/ui/statusbar.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double solidFrom = -400; ///< In pixels, whatever the screen.
constexpr auto topButtonTag = "store";
constexpr double buttonRadius = 16;
constexpr double buttonGap = 8;
constexpr double infoGlyphSize = 16;
// Two buttons, each 32 across with a gap of 8, take 80 units.
constexpr double topButtonsWidth = 2 * (2 * buttonRadius + buttonGap);
constexpr double titleGap = 8;
constexpr double groundHeight = 36;

} // namespace

NavbarOptions StoreBars::navbarOptions(StoreScene& scene)
{
    NavbarOptions options{.fillColor = white, .shadow = false, .lineIsActive = false, .buttons = NavbarButtons{}};
    // The one-store build gets no left button, and showTitle takes its absence as the sign to show
    // no title.
    if (!scene.isOneStoreBuild())
        options.buttons->left = {.config = {.touchCallback = [&scene] { scene.backTouched(); }}};
    return options;
}

// The title borrows the navbar's font, size and colour, so these parameters must be set before the
// bars are built.
StoreBars::StoreBars(StoreScene& scene, Statusbar& statusbar, Navbar& navbar, ChipCallback onChip)
    : scene_(scene),
      app_(scene.app),
      statusbar_(statusbar),
      navbar_(navbar),
      title_(navbar.add<Text>({.font = *navbar.getParams().font,
                               .fontSize = *navbar.getParams().fontSize,
                               .color = *navbar.getParams().textColor})),
      strip_(scene.bars.add<FilterList>(scene.ui, {.config = {.y = navbar.y() + navbar.barHeight() / 2},
                                                   .touchCallback = std::move(onChip),
                                                   .searchTouchCallback = [&scene] { scene.showSearch(); }}))
{
    navbar_.bg().swallowTouches();
    statusbar_.swallowTouches();
    if (scene.isOneStoreBuild())
        addOneStoreWidgets();
    else
        addBackDisc();
    setSolid(false);
}

void StoreBars::showStore(const std::string& name)
{
    // The buttons go first, because the title's room is measured up to their left edge.
    addTopButtons();
    showTitle(name);
}

void StoreBars::setCategories(std::vector<CategoryStripItem> categories)
{
    strip_.addData(std::move(categories));
}

void StoreBars::followList(double position)
{
    // The position falls as the list scrolls up: -401 makes the bars solid and -399 clears them.
    // At exactly -400 they stay as they are.
    if (position < solidFrom) {
        setSolid(true);
        strip_.setPositionBasedOnListY(position);
    } else if (position > solidFrom) {
        setSolid(false);
    }
}

/// They take the place of the back button and the title, and leave room between them for the store's own buttons.
void StoreBars::addOneStoreWidgets()
{
    const auto px = [this](double units) { return app_.ui.screen.toPx(units); };
    // Positions here are measured from the middle of the bar, so its sides lie at -edge and edge.
    const double edge = app_.ui.screen.contentWidth / 2;
    const auto addGround = [&](double left, double right) {
        navbar_.add<Rect>({.x = left,
                           .width = right - left,
                           .height = px(groundHeight),
                           .anchorX = 0,
                           .cornerRadius = px(groundHeight) / 2});
    };

    auto& options = navbar_.add<OptionsBar>(app_, {});
    // The widget is measured where it was created and then shifted. With an edge of 180, a gap of
    // 8 and its right side at 40, it moves to 132 and ends at 172.
    options.setX(edge - px(buttonGap) - options.boundsInParent().right);
    const Bounds box = options.boundsInParent();
    addGround(box.left, box.right);
    // The ground was added later and would otherwise cover the options.
    options.toFront();
    // An invisible spacer that makes the right-hand group reach as far as the options bar, so that
    // buttons added later land to its left. The width already taken by the group is subtracted.
    auto& taken = navbar_.add<Rect>({.width = edge - box.left - navbar_.rightButtons()->width(), .height = 1});
    taken.setVisible(false);
    navbar_.addCustomItemToRightButtons(taken);

    const double left = px(buttonGap) - edge;
    // The favourite and info buttons are not there yet, so their room is reserved by calculation.
    // If the options begin at 92 and a unit is one pixel, the address bar ends at 92 - 88 = 4.
    const double right = box.left - px(topButtonsWidth + buttonGap);
    addGround(left, right);
    navbar_.add<AddressBar>(app_, {.width = right - left, .x = (left + right) / 2});
}

/// The arrow lies on the store's picture, so it gets a ground like the other buttons'.
void StoreBars::addBackDisc()
{
    const ui_framework::Screen& screen = app_.ui.screen;
    // Present here, since navbarOptions gives every build but the one-store one a left button.
    Button& back = *navbar_.leftButton();
    const double arrowX = navbar_.contentToLocal(back.icon()->contentBounds().center()).x;
    // The disc's centre keeps at least 8 + 16 = 24 units from the left side. On a bar 360 wide
    // that is -156: an arrow at -164 moves 8 to the right with its button, while one at -150
    // stays.
    const double x = std::max(arrowX, screen.toPx(buttonGap + buttonRadius) - screen.contentWidth / 2);
    navbar_.add<Circle>({.x = x, .radius = screen.toPx(buttonRadius)});
    back.translate(x - arrowX, 0);
    back.toFront();
}

void StoreBars::addTopButtons()
{
    Ui& ui = app_.ui;
    const StackSlot slot{.padding = {.right = ui.screen.toPx(buttonGap)}, .tag = topButtonTag};
    // Both buttons carry this tag, so showing another store replaces them instead of adding a
    // second pair. The untagged spacer stays.
    navbar_.removeFromRightButtons(topButtonTag);
    navbar_.addCustomItemToRightButtons(app_.favorite_stores.newButton(navbar_), slot);
    navbar_.addCustomItemToRightButtons(
        ui.newButton(
            navbar_,
            {.look = Look::android,
             .config = {.style = ButtonStyle::floating,
                        .radius = ui.screen.toPx(buttonRadius),
                        .color = white,
                        .shadow = noShadow,
                        .touchCallback = [this] { scene_.openInfo(); }},
             .icon = {.text = glyphs::info, .fontSize = ui.screen.toPx(infoGlyphSize), .color = ui.colors.accent}}),
        slot);
}

/// The bar's own title would run under the buttons that come after it; this one keeps to the room between them.
void StoreBars::showTitle(const std::string& name)
{
    if (!navbar_.leftButton())
        return;
    const ui_framework::Screen& screen = app_.ui.screen;
    const double left = navbar_.leftButton()->boundsInParent().right + screen.toPx(titleGap);
    const double right = navbar_.rightButtons()->boundsInParent().left - screen.toPx(titleGap);
    const bool isCentred = navbar_.getParams().titleAlign == Align::center;
    title_.setText(name);
    StringUtil::trim(title_, right - left);
    const double halfWidth = title_.width() / 2;
    // The title is placed by its centre. The inner limit keeps its end clear of the buttons, and
    // the outer one wins if both cannot hold. With room from -120 to 80 and a half width of 90, a
    // centred title moves from 0 to -10, and a left-aligned one lands at -30.
    title_.setX(std::max(left + halfWidth, std::min(isCentred ? 0 : left, right - halfWidth)));
}

void StoreBars::setSolid(bool isSolid)
{
    const double alpha = isSolid ? 1 : 0;
    statusbar_.setAlpha(alpha);
    navbar_.bg().setAlpha(alpha);
    title_.setAlpha(alpha);
    strip_.setVisible(isSolid);
}

} // namespace fuvo
