/*
 * Lays a page out from the top down: background, status bar, optional navigation bar, then
 * whatever search bar, list or column a subclass asks for. The constructor builds the bars, and
 * barsHeight adds up their heights to place the things below them. The added leave button, the
 * search bar's cancel and the list gestures leave through the screen's backTouched.
 */
#include "app/screen/page.h"

#include "app/data/glyphs.h"
#include "app/screen/screen.h"
#include "ui_framework/ui/row.h"
#include "ui_framework/ui/stack_panel.h"

namespace fuvo {

using namespace ui_framework;

namespace {

constexpr double closeGlyphSize = 32;
constexpr double closeDiscSize = 20;

ButtonOptions closeButton(const Ui& ui, TouchCallback onTouch)
{
    const double disc = ui.screen.toPx(closeDiscSize);
    // A radius of half the side rounds the white square into a disc, which at 20 units stays
    // smaller than the 32 unit glyph.
    return {.config = {.style = ButtonStyle::icon, .touchCallback = std::move(onTouch)},
            .icon = {.text = glyphs::closeCircle,
                     .fontSize = ui.screen.toPx(closeGlyphSize),
                     .background_color = ui.colors.white,
                     .background_width = disc,
                     .background_height = disc,
                     .background_radious = disc / 2}};
}

} // namespace

PageOptions brandPage(const Config& config, LoaderUse loader)
{
    return {.picture = config.app.background_filename,
            .statusbar = {.mode = StatusbarMode::lite},
            .hidesStatusbar = true,
            .loader = std::move(loader)};
}

StatusbarOptions lightStatusbar(const Screen& screen)
{
    return {.color = screen.ui.colors.accent, .mode = StatusbarMode::lite};
}

// The members are built in the order of their declaration, and navbar has to come after statusbar
// because addNavbar reads its height.
Page::Page(Screen& owner, PageOptions options)
    : View(owner, options.loader),
      background(addBackground(options.color.value_or(config.app.home.background_color))),
      statusbar(ui.newStatusbar(bars, options.statusbar)),
      navbar(addNavbar(options))
{
    if (!options.picture.empty())
        addBackgroundPicture(options.picture);
    statusbar.setVisible(!options.hidesStatusbar);
}

Navbar* Page::addNavbar(PageOptions& options)
{
    if (!options.navbar)
        return nullptr;

    // A close button goes in front of the page's own right buttons, while the back arrow is added
    // only if the page has set no left button.
    if (options.leaveButton != LeaveButton::none) {
        const auto leave = [this] { screen.backTouched(); };
        NavbarButtons& buttons = options.navbar->buttons.emplace(options.navbar->buttons.value_or(NavbarButtons{}));
        if (options.leaveButton == LeaveButton::close)
            buttons.right.insert(buttons.right.begin(), closeButton(ui, leave));
        else if (!buttons.left)
            buttons.left = {.config = {.touchCallback = leave}};
    }
    Navbar& bar = ui.newNavbar(bars, std::move(*options.navbar));
    // Positions are centres: under a status bar of 20, a navigation bar of 44 sits at 20 + 22 =
    // 42.
    bar.setPosition(screenWidth / 2, statusbar.height() + bar.barHeight() / 2);
    return &bar;
}

double Page::barsHeight() const
{
    return statusbar.height() + (navbar ? navbar->barHeight() : 0);
}

Searchbar& Page::addSearchbar(EditCallback onEdit, ValueCallback onSubmit)
{
    auto& searchbar = ui.newSearchbar(
        bars, {.config = {.edittingCallback = std::move(onEdit), .submittedCalllback = std::move(onSubmit)},
               .background = {.color = ui.colors.white, .color2 = ui.colors.white},
               .placeholder = {.text = "szukaj"},
               .cancel = {.text = "zamknij", .touchCallback = [this] { screen.backTouched(); }}});
    searchbar.setPosition(screenWidth / 2, barsHeight() + searchbar.height() / 2);
    searchbar.swallowTouches();
    return searchbar;
}

ScrollView& Page::addList(ScrollViewOptions options, ListUse use)
{
    // The top has to be final before the height is derived from it. With bars of 64, a top of 10
    // becomes 74, and on a screen of 800 the list gets a height of 726.
    if (!use.startsAtTop)
        options.top += barsHeight();
    options.height = options.height.value_or(screenHeight - options.top);
    options.horizontalScrollDisabled = true;
    // The caller's listener moves into the one that replaces it and still hears every event,
    // before a gesture can leave the page.
    options.listener = [this, use, listener = std::move(options.listener)](const ScrollEvent& event) {
        if (listener)
            listener(event);
        if ((use.swipeGoesBack && event.isSwipeBack()) || (use.pullDownGoesBack && event.isPullDownRelease()))
            screen.backTouched();
    };
    return ui.newScrollView(content, std::move(options));
}

void Page::addTitleRow(ScrollView& list, std::string title, std::optional<platform::Color> color, bool hasLine)
{
    // The callback below keeps a copy of these options, as it draws the row after this method's
    // locals may be gone. An empty line.isActive leaves the choice to the row style, and false
    // switches the line off.
    const RowOptions options{.config = {.style = RowStyle::settingsCategory},
                             .title = {.isActive = true, .text = std::move(title), .color = color},
                             .line = {.isActive = hasLine ? std::nullopt : std::optional{false}}};
    list.insertItem({.height = ui.getRowSettings(RowStyle::settingsCategory).config.height,
                     .isCategory = true,
                     .onRender = [this, options](ScrollRow& row) { ui.newRow(row, options); }});
}

StackPanel& Page::addColumn(double spacing)
{
    return ui.newStackPanel(content, {.x = screenWidth / 2, .y = barsHeight(), .spacing = px(spacing)});
}

} // namespace fuvo
