/*
 * Draws a TV menu column and turns remote keys and taps into events for one callback. Defaults for
 * the three looks live in the widget's shared state; a new menu completes its options from them
 * and keeps its own copy. `render` then adds the background, the entries and the logo, in that
 * order, and ends by marking the active entry. Marking runs that entry's own touch handler, so
 * keys and taps report a choice along the same path.
 */
#include "ui_framework/ui/side_menu.h"

#include <algorithm>
#include <map>

#include "ui_framework/ui.h"
#include "ui_framework/ui/inherit.h"
#include "ui_framework/ui/stack_panel.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double entriesTopUnits = 160;
constexpr double logoPaddingUnits = 16;
constexpr double markedScale = 1.2;
constexpr double unmarkedAlpha = 0.8;

// Values already in `options` win, and `style` fills the gaps. `items` is not among the inherited
// members, so a caller that wants to keep earlier entries has to carry them over itself, as
// `render` does.
SideMenuOptions completed(SideMenuOptions options, const SideMenuOptions& style)
{
    using Config = SideMenuConfig;
    using Image = SideMenuImage;
    inherit(options, style, &SideMenuOptions::look, &SideMenuOptions::touchCallback);
    inherit(options.config, style.config, &Config::renderer, &Config::x, &Config::y, &Config::width, &Config::height,
            &Config::color, &Config::activeTab, &Config::dontMove);
    inherit(options.image, style.image, &Image::fileName, &Image::width, &Image::height, &Image::x, &Image::y,
            &Image::isActive);
    options.item = completed(std::move(options.item), style.item);
    return options;
}

// The defaults by look. The TV style is the one that names a renderer, and without a renderer
// `render` returns before it draws anything.
struct SideMenuStyles {
    explicit SideMenuStyles(const Theme& theme)
    {
        const auto px = [&](double units) { return theme.screen.toPx(units); };
        // Gives x, y, width, colour and active tab a value in each look. The constructor and the
        // drawing code dereference these without a check, so they must stay filled here.
        const SideMenuOptions base{.config = {.x = 0,
                                              .y = 0,
                                              .width = theme.screen.contentWidth,
                                              .color = theme.config.primaryColor,
                                              .activeTab = 1}};

        const SideMenuOptions tv{
            .look = Look::tv,
            .config = {.renderer = SideMenuRenderer::atv, .width = px(280)},
            .image =
                {.fileName = "", .width = px(200), .height = px(100), .x = px(130), .y = px(64), .isActive = false},
            .item = {.button = {.config = {.width = px(200), .height = px(46), .color = theme.config.secondaryColor},
                                .label = {.text = ""}}}};
        const SideMenuOptions android{
            .look = Look::android,
            .config = {.height = px(48)},
            .item = {.button = {.config = {.style = ButtonStyle::icon, .height = px(44)},
                                .label = {.font = theme.fonts.subheading.font, .fontSize = px(14)},
                                .icon = {.isActive = false}}}};
        const SideMenuOptions ios{.look = Look::ios,
                                  .config = {.height = px(44), .color = theme.colors.grayLite},
                                  .item = tabStyle(theme, Look::ios)};
        // The base is applied last and fills what a look leaves open: the TV keeps its width of
        // 280 units, while the phone looks get the content width.
        for (const SideMenuOptions* style : {&tv, &android, &ios})
            byLook[*style->look] = completed(*style, base);
    }

    std::map<Look, SideMenuOptions> byLook;
};

// Returns a reference to the stored defaults, so an assignment through it changes what later menus
// start from.
SideMenuOptions& styleOf(Ui& ui, std::optional<Look> look)
{
    return ui.require(Widget::sideMenu).state<SideMenuStyles>().byLook.at(tvLookAndroidFirst(look, ui.config));
}

SideMenuOptions resolve(Ui& ui, SideMenuOptions options)
{
    // The look has to be read before `options` is moved from in the next statement.
    const SideMenuOptions& style = styleOf(ui, options.look);
    return completed(std::move(options), style);
}

} // namespace

// `activeTabIndex_` is read from the resolved options, so `options_` must stay declared before it.
// A menu made without items draws nothing until `render` is called.
SideMenu::SideMenu(Placement placement, Ui& ui, Options options)
    : Group(placement), ui_(ui), options_(resolve(ui, std::move(options))), activeTabIndex_(*options_.config.activeTab)
{
    setPosition(*options_.config.x, *options_.config.y);
    if (!options_.items.empty())
        render();
}

void SideMenu::setStyle(Ui& ui, Options settings)
{
    // The new settings win over the stored ones, and what they leave out stays as it was. Menus
    // that already exist hold their own copy and do not change.
    SideMenuOptions& style = styleOf(ui, settings.look);
    style = completed(std::move(settings), style);
}

void SideMenu::setTouchCallback(Callback<SideMenuEvent> callback)
{
    // An empty callback is ignored, so the present one cannot be cleared this way.
    if (callback)
        options_.touchCallback = std::move(callback);
}

void SideMenu::setActiveTab(int index)
{
    // There is nothing to mark before the entries are drawn. This also covers "down" on an empty
    // menu, which asks for entry 0.
    if (options_.look != Look::tv || !buttons_)
        return;
    activeTabIndex_ = index >= 1 && index <= std::ssize(items_) ? index : 1;
    Button& marked = *items_[activeTabIndex_ - 1];
    for (const Button* entry : items_) {
        const double scale = entry == &marked ? markedScale : 1;
        entry->label()->setScale(scale, scale);
        entry->label()->setAlpha(entry == &marked ? 1 : unmarkedAlpha);
    }
    // The column moves up by one entry height per step, so the marked entry stays at the same
    // height on the screen. With entries 46 units high, marking the third puts the column at 160 -
    // 2 * 46 = 68 units.
    if (!options_.config.dontMove.value_or(false))
        buttons_->setY(ui_.screen.toPx(entriesTopUnits) - (activeTabIndex_ - 1) * marked.height());
    // Acts as a finished tap on the entry, which reaches the handler set in `drawEntries` and
    // reports the index. It comes last, so no member is used here after the caller's code has run.
    marked.touchCallback({.phase = TouchPhase::ended, .target = &marked});
}

// Moves stop at both ends without wrapping. "up" on the first entry marks it again and so calls
// back again. Other keys do nothing.
void SideMenu::remote(std::string_view key)
{
    if (key == "up")
        setActiveTab(std::max(activeTabIndex_ - 1, 1));
    else if (key == "down")
        setActiveTab(std::min(activeTabIndex_ + 1, static_cast<int>(items_.size())));
    else if (key == "right")
        touchCallback({.direction = SideMenuDirection::right});
    else if (key == "back")
        touchCallback({.direction = SideMenuDirection::back});
}

void SideMenu::render(Options changes)
{
    // Must come before `completed`, which does not inherit items: a call without items would
    // otherwise lose the present entries.
    if (changes.items.empty())
        changes.items = std::move(options_.items);
    options_ = completed(std::move(changes), options_);
    if (!options_.config.renderer)
        return;

    add<Rect>({.width = *options_.config.width,
               .height = ui_.screen.contentHeight,
               .anchorX = 0,
               .anchorY = 0,
               .fill = *options_.config.color});
    if (!options_.items.empty())
        drawEntries();
    if (options_.image.isActive.value_or(false))
        drawLogo();
    // Restores the mark on the new buttons. If the list has become shorter than the old index, the
    // first entry is marked.
    setActiveTab(activeTabIndex_);
}

void SideMenu::drawEntries()
{
    // Entries of an earlier drawing would lie unseen under the new background, and still answer touches.
    if (buttons_)
        buttons_->remove();
    items_.clear();

    buttons_ = ui_.newStackPanel(*this, {.x = *options_.config.width / 2, .y = ui_.screen.toPx(entriesTopUnits)});
    // The shared colour goes to the labels, not to the buttons' own colour.
    const ButtonConfig& shared = options_.item.button.config;
    for (const std::string& text : options_.items) {
        Button& entry = ui_.newButton(*buttons_, {.look = Look::tv,
                                                  .config = {.width = shared.width, .height = shared.height},
                                                  .label = {.text = text, .color = shared.color}});
        items_.push_back(&buttons_->insert(entry));
        // The index is taken after `push_back`, so the first entry gets 1. Its value is copied
        // into the handler and does not follow later changes to `items_`.
        entry.setTouchCallback([this, &entry, index = static_cast<int>(items_.size())] {
            touchCallback({.button = &entry, .index = index});
        });
    }
}

void SideMenu::drawLogo()
{
    const SideMenuImage& logo = options_.image;
    // A strip in the menu's colour lies behind the logo and above the entries, so entries that
    // scroll up pass under it. With the default sizes it is 100 + 16 = 116 units high.
    add<Rect>({.y = logo.y.value_or(0),
               .width = *options_.config.width,
               .height = logo.height.value_or(0) + ui_.screen.toPx(logoPaddingUnits),
               .anchorX = 0,
               .fill = *options_.config.color});
    add<Picture>({.file = {logo.fileName.value_or("")},
                  .x = logo.x.value_or(0),
                  .y = logo.y.value_or(0),
                  .width = logo.width,
                  .height = logo.height});
}

SideMenu& Ui::newSideMenu(Group& parent, SideMenuOptions options)
{
    return parent.add<SideMenu>(*this, std::move(options));
}

const SideMenuOptions& Ui::getSideMenuSettings(std::optional<Look> look)
{
    return styleOf(*this, look);
}

} // namespace ui_framework
