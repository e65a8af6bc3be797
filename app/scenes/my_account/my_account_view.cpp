/*
 * Shows the account menu as a list of rows under a bar whose button logs in or out. The bar
 * depends on the kind of account and is settled once, at construction; the rows arrive later
 * through addItems(). Touches go back to the scene, which does the work.
 */
#include "app/scenes/my_account/my_account_view.h"

#include "app/scenes/my_account/my_account.h"
#include "ui_framework/ui/row.h"

namespace fuvo {

using namespace ui_framework;

namespace {

constexpr double rowHeight = 50;

// Runs while the base class is still being initialised, so it takes what it needs from the scene
// and touches no member of the view.
NavbarOptions barOf(MyAccountScene& scene)
{
    const auto button = [](std::string label, TouchCallback onTouch) {
        return NavbarButtons{.right = {{.config = {.style = ButtonStyle::flat, .touchCallback = std::move(onTouch)},
                                        .label = {.text = std::move(label)}}}};
    };
    if (scene.isDeviceAccount())
        return {.buttons = button("Zaloguj się", [&scene] { scene.loginTouched(); })};
    return {.title = scene.app.save_data.get(saved::username),
            .buttons = button("Wyloguj", [&scene] { scene.logout(); })};
}

} // namespace

MyAccountView::MyAccountView(MyAccountScene& scene)
    : Page(scene, {.navbar = barOf(scene), .loader = {.tag = "my_account_loader", .locksInput = true}}),
      list_(addList({}, {.swipeGoesBack = true}))
{
    navbar->shortenTitle();
}

// Adds to the rows already in the list without removing them, so a second call would show the
// entries twice.
void MyAccountView::addItems(const std::vector<AccountMenuEntry>& entries)
{
    for (const AccountMenuEntry& entry : entries) {
        const RowOptions look{.config = {.style = RowStyle::settings, .height = px(rowHeight)},
                              .title = {.isActive = true, .text = entry.title},
                              .arrow = {.isActive = false},
                              .line = {.isActive = true}};
        // The look is copied into the callback, because the local one is gone by the time the row
        // is drawn.
        list_.insertItem({.height = px(rowHeight),
                          .onRender = [this, look](ScrollRow& row) { ui.newRow(row, look); },
                          .onTap = entry.onTap});
    }
    list_.updateScrollSize();
}

} // namespace fuvo
