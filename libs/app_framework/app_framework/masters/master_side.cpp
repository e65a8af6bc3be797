/*
 * Frames a TV screen with a sliding menu and the chosen entry's fragment. `memory` says which side
 * has the focus: `remote` sends each key to that side, and moving across also slides the whole
 * group. Fragments are loaded only through `choose`, which the menu calls with the entry's index.
 * The entry and the side live in the toolkit's state under the tag, so a master built later with
 * the same tag resumes there.
 */
#include "app_framework/masters/master_side.h"

#include <stdexcept>

#include "app_framework/framework.h"
#include "ui_framework/ui.h"

namespace app_framework {

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr double menuWidthUnits = 270;
constexpr double closedStripUnits = 20;
constexpr auto swapDelay = 1ms;
constexpr auto focusDelay = 500ms;

enum class Zone { menu, content };

MasterSideOptions checked(MasterSideOptions options, const ui_framework::Screen& screen)
{
    if (options.items.empty()) {
        throw std::invalid_argument(
            "buttonName and fragmentName are required for this component. look at documentation for use example.");
    }
    // From here on the width holds a value, which lets the other methods dereference it unchecked.
    options.config.width = options.config.width.value_or(screen.toPx(menuWidthUnits));
    return options;
}

} // namespace

struct MasterSide::Memory {
    int entry = 1;
    Zone zone = Zone::menu;
};

MasterSide::MasterSide(Placement placement, Framework& app, MasterSideOptions options)
    : Group(placement),
      app_(app),
      options_(checked(std::move(options), app.ui.screen)),
      content_(add<FragmentSwitcher>(app)),
      menuGroup_(add<Group>())
{
    content_.setX(*options_.config.width);
    addMenu();

    const bool startsInContent = memory().zone == Zone::content;
    setPosition(startsInContent ? closedX() : 0, options_.config.y);
    if (startsInContent) {
        // By then the user may have gone back to the menu, so the side is checked again before the
        // fragment gets the focus.
        app.platform.loop.after(focusDelay, lifetime, [this] {
            if (memory().zone == Zone::content)
                tellFragment("setFocus");
        });
    }
}

void MasterSide::open(std::optional<Milliseconds> time)
{
    animate({.x = 0, .time = time.value_or(options_.animation.openTime)});
}

void MasterSide::close(std::optional<Milliseconds> time)
{
    animate({.x = closedX(), .time = time.value_or(options_.animation.closeTime)});
}

void MasterSide::remote(const std::string& key)
{
    if (memory().zone == Zone::menu)
        remoteInMenu(key);
    else
        remoteInContent(key);
}

MasterSide::Memory& MasterSide::memory() const
{
    // The first use of a tag creates the defaults: entry 1, focus in the menu. Masters with the
    // same tag share one record.
    return app_.ui.state<std::map<std::string, Memory>>()[options_.tag];
}

double MasterSide::closedX() const
{
    // At one pixel per unit a menu 270 wide goes to 20 - 270 = -250: 20 pixels of it stay visible,
    // and the content at x 270 lands at 20.
    return app_.ui.screen.toPx(closedStripUnits) - *options_.config.width;
}

void MasterSide::addMenu()
{
    ui_framework::SideMenuOptions menu{
        .look = ui_framework::Look::tv,
        .config = {.width = options_.config.width, .activeTab = memory().entry, .dontMove = options_.config.dontMove},
        .image = options_.image,
        .touchCallback = [this](const ui_framework::SideMenuEvent& event) { choose(event.index); }};
    for (const MasterSideItem& item : options_.items)
        menu.items.push_back(item.tabName);
    menu_ = app_.ui.newSideMenu(menuGroup_, std::move(menu));
}

void MasterSide::choose(int index)
{
    // Entries count from 1, so 0 has no item. A choice made during a switch is dropped.
    if (index == 0 || content_.isSwitching())
        return;
    const MasterSideItem& item = options_.items.at(index - 1);
    memory().entry = index;
    // A tap, or a key whose event was dropped meanwhile, leaves the mark on another entry than the shown one.
    content_.switchTo(item.fragmentName, item.params, swapDelay, [this, index] { menu_->setActiveTab(index); });
}

void MasterSide::remoteInMenu(const std::string& key)
{
    if (key == "up" || key == "down") {
        menu_->remote(key);
    } else if (key == "left") {
        open();
    } else if (key == "right" || key == "back") {
        // Both keys hand over to the content, but only right asks the fragment to take the focus.
        memory().zone = Zone::content;
        close();
        if (key == "right")
            tellFragment("setFocus");
    }
}

void MasterSide::remoteInContent(const std::string& key)
{
    if (key == "back" || key == "`") {
        memory().zone = Zone::menu;
        open();
        tellFragment("removeFocus");
    } else if (!tellFragment("remote", key)) {
        // Reached only when no `remote` operation was found; without a cursor the key does
        // nothing.
        if (const auto fragment = content_.shown(); fragment && fragment->focusCursor)
            fragment->focusCursor->remote(key);
    }
}

bool MasterSide::tellFragment(const std::string& operationName, const std::any& params)
{
    const auto fragment = content_.shown();
    // The fragment is missing until the first swap, and the operation is optional; either gap
    // gives false.
    const auto operation = fragment ? fragment->controler()->findOperation(operationName) : nullptr;
    if (operation)
        operation(params);
    return static_cast<bool>(operation);
}

MasterSide* Framework::newMasterSide(Group& parent, MasterSideOptions options)
{
    if (enabled.masterSide)
        return &parent.add<MasterSide>(*this, std::move(options));
    print("Warrning: the masterSide component is not enabled");
    return nullptr;
}

} // namespace app_framework
