#include "ui_framework/ui/tab_menu.h"

#include <stdexcept>

#include "platform/services/system_info.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/grid_panel.h"
#include "ui_framework/ui/inherit.h"
#include "ui_framework/ui/stack_panel.h"

namespace ui_framework {

using namespace platform;

namespace {

constexpr double inactiveTabAlpha = 0.6;
constexpr Color edgeColor = black.withAlpha(0.1);
constexpr double iosLandscapeTabsUnits = 320;
constexpr double stripIndentUnits = 24;
constexpr double stripTabMarginUnits = 30;
constexpr double underlineUnits = 3;

TabMenuOptions completed(TabMenuOptions options, const TabMenuOptions& style)
{
    using Own = TabMenuOptions;
    inherit(options, style, &Own::look, &Own::active_tab_index, &Own::x, &Own::y, &Own::width, &Own::tabs_width,
            &Own::height, &Own::color, &Own::touchCallback);
    options.tab = completed(std::move(options.tab), style.tab);
    return options;
}

TabMenuOptions defaultsOf(const Theme& theme, Look look)
{
    const bool isIos = look == Look::ios;
    return {.active_tab_index = 1,
            .x = 0,
            .width = theme.screen.contentWidth,
            .tabs_width = theme.screen.contentWidth,
            .height = theme.screen.toPx(isIos ? 46 : 48),
            .color = isIos ? theme.colors.grayLite : theme.colors.white,
            .tab = tabStyle(theme, look)};
}

struct TabMenuStyles {
    explicit TabMenuStyles(const Theme& theme)
        : android(defaultsOf(theme, Look::android)), ios(defaultsOf(theme, Look::ios))
    {
    }

    TabMenuOptions android;
    TabMenuOptions ios;
};

TabMenuOptions& styleOf(Ui& ui, Look look)
{
    auto& styles = ui.state<TabMenuStyles>();
    return look == Look::ios ? styles.ios : styles.android;
}

TabMenuOptions resolve(Ui& ui, TabMenuOptions options)
{
    const Look look = phoneLook(options.look, ui.config);
    options.look = look;
    return completed(std::move(options), styleOf(ui, look));
}

} // namespace

TabMenu::TabMenu(Placement placement, Ui& ui, Options options)
    : Group(placement), ui_(ui), options_(resolve(ui, std::move(options)))
{
    render();
    setPosition(*options_.x, options_.y.value_or(0));
    if (!options_.y)
        standOnBottomEdge();
}

void TabMenu::setTouchCallback(Callback<TabEvent> callback)
{
    if (callback)
        options_.touchCallback = std::move(callback);
}

void TabMenu::setActiveTab(int index)
{
    if (index < 1 || index > std::ssize(tabs_) || isRemoved())
        return;
    options_.active_tab_index = index;
    for (int number = 0; const Tab& tab : tabs_)
        mark(tab, ++number == index);
}

void TabMenu::render(Options changes)
{
    if (changes.tabs.empty())
        changes.tabs = std::move(options_.tabs);
    options_ = completed(std::move(changes), options_);
    if (options_.tabs.empty())
        return;

    // What an earlier drawing left stays under the new one, but must not answer touches for it.
    for (const Tab& covered : tabs_)
        covered.button.setTouchCallback({});
    tabs_.clear();
    under_ = {};

    const bool isLandscape = ui_.device.getOrientation() == Orientation::landscape;
    if (isLandscape && isIos())
        options_.tabs_width = ui_.screen.toPx(iosLandscapeTabsUnits);
    add<Rect>({.width = *options_.width, .height = *options_.height, .fill = *options_.color});
    if (isLandscape && !isIos())
        drawStrip();
    else
        drawColumns();
    setActiveTab(active_tab_index());
}

void TabMenu::drawColumns()
{
    const std::size_t count = options_.tabs.size();
    grid_ = ui_.newGridPanel(
        *this,
        {.columns = std::vector(count, GridSize::share()), .width = options_.tabs_width, .height = options_.height});
    ButtonConfig layout;
    if (!isIos())
        layout.width = *options_.width / static_cast<double>(count);

    for (int column = 0; const TabOptions& options : options_.tabs) {
        GridCell& cell = grid_->get({.column = ++column});
        Tab& tab = addTab(options, layout);
        cell.insert(tab.button);
        tab.x = cell.x();
    }
    add<Rect>({.y = 1 - *options_.height / 2, .width = *options_.width, .height = 1, .fill = edgeColor});
}

void TabMenu::drawStrip()
{
    const auto px = [this](double units) { return ui_.screen.toPx(units); };
    auto& strip = ui_.newStackPanel(
        *this,
        {.x = -ui_.screen.contentWidth / 2, .width = options_.width, .orientation = StackOrientation::horizontal});
    strip.insert(strip.add<Rect>({.width = px(stripIndentUnits), .height = 1})).setVisible(false);
    for (const TabOptions& options : options_.tabs) {
        Tab& tab = addTab(options, {.margin = px(stripTabMarginUnits)});
        tab.x = strip.x() + strip.insert(tab.button).x();
    }
    under_ = add<Rect>({.x = tabs_.front().x,
                        .y = (*options_.height - px(underlineUnits)) / 2,
                        .width = tabs_.front().button.width(),
                        .height = px(underlineUnits),
                        .fill = ui_.config.accentColor});
}

TabMenu::Tab& TabMenu::addTab(const TabOptions& tab, ButtonConfig layout)
{
    ButtonOptions options = completed(tab.button, styleOf(ui_, *options_.look).tab.button);
    layout.isActive = options.config.isActive;
    layout.tag = options.config.tag;
    layout.touchCallback = [this, index = static_cast<int>(tabs_.size()) + 1] { choose(index); };

    Button& button = ui_.newButton(*this, completed({.config = std::move(layout)}, options));
    return tabs_.emplace_back(
        Tab{.button = button, .glyph = {button.icon() ? button.icon()->text() : "", tab.icon_outline}});
}

void TabMenu::choose(int index)
{
    const bool isStrip = static_cast<bool>(under_);
    if ((isIos() || isStrip) && index == active_tab_index())
        return;
    if (isStrip && !std::exchange(transition_is_complete, false))
        return;

    const Tab& tab = tabs_[index - 1];
    touchCallback({.tag = tab.button.tag(), .index = index, .x = isStrip ? tab.button.x() : tab.x});
    setActiveTab(index);
}

void TabMenu::mark(const Tab& tab, bool isActive) const
{
    const auto markPart = [&](const Ref<Text>& part, Color color, Color colorInActive) {
        if (part && isIos())
            part->setColor(isActive ? color : colorInActive);
        else if (part)
            part->setAlpha(isActive ? 1 : inactiveTabAlpha);
    };
    const MenuItemStyle& style = options_.tab;
    markPart(tab.button.label(), *style.button.label.color, *style.labelColorInActive);
    markPart(tab.button.icon(), *style.button.icon.color, *style.iconColorInActive);
    if (isIos() && tab.button.icon())
        tab.button.icon()->setText(isActive ? tab.glyph.filled : tab.glyph.outline.value_or(tab.glyph.filled));
}

void TabMenu::standOnBottomEdge()
{
    const double inset = ui_.platform.info.safeAreaInsets.bottom;
    setY(ui_.screen.contentHeight - inset - height() / 2);
    if (inset > 0 && !tabs_.empty()) {
        add<Rect>(
            {.y = (*options_.height + inset) / 2, .width = *options_.width, .height = inset, .fill = *options_.color});
    }
}

TabMenu& Ui::newTabMenu(Group& parent, TabMenuOptions options)
{
    return parent.add<TabMenu>(*this, std::move(options));
}

void Ui::setTabMenuSettings(TabMenuOptions settings)
{
    if (settings.look != Look::android && settings.look != Look::ios)
        throw std::invalid_argument("tab menu settings need a look: Android or iOS");
    TabMenuOptions& style = styleOf(*this, *settings.look);
    style = completed(std::move(settings), style);
}

} // namespace ui_framework
