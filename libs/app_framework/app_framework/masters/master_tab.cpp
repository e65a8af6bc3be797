/*
 * Builds a tab bar and shows the chosen tab's fragment with it. The constructor creates the menu,
 * measures and places it, and loads the first fragment at once; later taps go through `choose`,
 * which swaps after a short delay. Tab indices start at 1, so a tab's item is at `index - 1`. Each
 * fragment receives the measured heights through a shared `TabParams`.
 */
#include "app_framework/masters/master_tab.h"

#include <algorithm>
#include <stdexcept>

#include "app_framework/framework.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/tab_menu.h"

namespace app_framework {

using namespace platform;
using namespace std::chrono_literals;
using ui_framework::TabMenu;

namespace {

constexpr auto swapDelay = 50ms;
constexpr auto underlineGlide = 150ms;

/// The fragment last chosen in each set of tabs, by the set's fragment names joined.
struct LastChoices {
    std::map<std::string, std::string> byTabSet;
};

MasterTabOptions checked(MasterTabOptions options, double screenHeight)
{
    const auto isIncomplete = [](const auto& item) { return item.tabName.empty() || item.fragmentName.empty(); };
    // Rejecting empty names here also lets `firstTab` treat an empty last choice as no match.
    if (options.items.empty() || std::ranges::any_of(options.items, isIncomplete)) {
        throw std::invalid_argument(
            "tabName and fragmentName are required for this component. look at documentation for use example.");
    }
    options.config.height = options.config.height.value_or(screenHeight);
    return options;
}

ui_framework::TabOptions tabFor(const MasterTabItem& item)
{
    ui_framework::TabOptions tab{.button = {.label = {.text = item.tabName}}};
    if (item.icon) {
        tab.button.icon.text = item.icon->filled;
        tab.icon_outline = item.icon->outline;
    }
    return tab;
}

} // namespace

MasterTab::MasterTab(Placement placement, Framework& app, MasterTabOptions options)
    : Group(placement),
      controler{.onShow = [&app] { app.print("ui show"); }},
      app_(app),
      options_(checked(std::move(options), app.ui.screen.contentHeight)),
      content_(add<FragmentSwitcher>(app)),
      menu_(addMenu()),
      uiHeight_(menu_.height())
{
    setY(options_.config.y);
    placeMenu();

    const int index = firstTab();
    markTab(index, 0ms);
    MasterTabItem& item = options_.items[index - 1];
    content_.showAtOnce(item.fragmentName, paramsFor(item));
}

TabMenu& MasterTab::addMenu()
{
    ui_framework::TabMenuOptions menu{.x = app_.ui.screen.contentWidth / 2};
    // A menu without a y of its own pads itself down to the screen's edge, which a bar at the top must not.
    if (app_.frameworkConfig.isAndroid)
        menu.y = 0;
    // Tabs keep the order of the items, so a tab's index leads back to its item.
    std::ranges::transform(options_.items, std::back_inserter(menu.tabs), tabFor);
    menu.touchCallback = [this](const ui_framework::TabEvent& event) { choose(event.index); };
    return app_.ui.newTabMenu(*this, std::move(menu));
}

void MasterTab::placeMenu()
{
    // Measured before the shift. On Android a top drawn at -30 moves down by 30 and the content
    // starts below the bar; on iOS, in a height of 800, a bottom at 780 moves down by 20.
    // Elsewhere the menu stays put.
    const Bounds drawn = menu_.boundsInParent();
    if (app_.frameworkConfig.isAndroid) {
        menu_.translate(0, -drawn.top);
        content_.setY(uiHeight_);
    } else if (app_.frameworkConfig.isIos) {
        menu_.translate(0, *options_.config.height - drawn.bottom);
    }
}

int MasterTab::firstTab() const
{
    const auto& items = options_.items;
    // An empty optional compares as less than 1 and fails the test, as does an index past the last
    // tab.
    if (const auto asked = options_.config.activeTab; asked >= 1 && asked <= std::ssize(items))
        return *asked;
    // A fragment name used twice selects its first tab; a set not seen before starts at tab 1.
    const auto found = std::ranges::find(items, lastChoice(), &MasterTabItem::fragmentName);
    return found == items.end() ? 1 : static_cast<int>(found - items.begin()) + 1;
}

std::string& MasterTab::lastChoice() const
{
    std::string tabSet;
    for (const MasterTabItem& item : options_.items)
        tabSet += item.fragmentName;
    // Fragments "home" and "news" give the key "homenews", so a later master with the same set
    // finds the choice again.
    return app_.ui.state<LastChoices>().byTabSet[tabSet];
}

std::shared_ptr<TabParams> MasterTab::paramsFor(MasterTabItem& item) const
{
    // The item keeps its params between visits and only the heights are rewritten: 800 high with a
    // bar of 80 leaves 720 for the content.
    if (!item.params)
        item.params = std::make_shared<TabParams>();
    item.params->uiHeight = uiHeight_;
    item.params->contentHeight = *options_.config.height - uiHeight_;
    item.params->parentUiHeight = options_.config.parentUiHeight;
    return item.params;
}

void MasterTab::choose(int index)
{
    if (content_.isSwitching())
        return;
    MasterTabItem& item = options_.items[index - 1];
    // Stored before the swap, so the choice holds even if the master is removed during the delay.
    lastChoice() = item.fragmentName;
    // The menu marks even a tab whose event was dropped meanwhile, so the mark is put right at the swap.
    content_.switchTo(item.fragmentName, paramsFor(item), swapDelay, [this, index] { markTab(index, underlineGlide); });
}

void MasterTab::markTab(int index, Milliseconds underlineTime)
{
    menu_.setActiveTab(index);
    menu_.transition_is_complete = true;
    // The underline may be absent. Otherwise it takes the tab's place and width, at once on the
    // first build and gliding after a tap.
    if (const auto underline = menu_.under()) {
        const TabMenu::Tab& tab = menu_.tabs()[index - 1];
        underline->animate({.x = tab.x, .width = tab.button.width(), .time = underlineTime});
    }
}

MasterTab* Framework::newMasterTab(Group& parent, MasterTabOptions options)
{
    if (enabled.masterTab)
        return &parent.add<MasterTab>(*this, std::move(options));
    print("Warrning: the masterTab component is not enabled");
    return nullptr;
}

} // namespace app_framework
