#pragma once

#include <optional>

#include "app/screen/view.h"
#include "ui_framework/libs/scroll_view/scroll_view.h"
#include "ui_framework/ui/navbar.h"
#include "ui_framework/ui/searchbar.h"
#include "ui_framework/ui/statusbar.h"

namespace fuvo {

enum class LeaveButton {
    back,  ///< An arrow on the left.
    close, ///< A cross on a white disc, on the right.
    none,
};

struct PageOptions {
    std::optional<platform::Color> color; ///< The app's page colour when left out.
    std::string picture;                  ///< Drawn across the screen, over the colour.
    ui_framework::StatusbarOptions statusbar;
    bool hidesStatusbar = false; ///< Its height counts all the same.
    std::optional<ui_framework::NavbarOptions> navbar;
    LeaveButton leaveButton = LeaveButton::back; ///< Added to the navigation bar; it runs `backTouched`.
    LoaderUse loader;
};

/// The app's dark background picture across the whole screen, without bars.
[[nodiscard]] PageOptions brandPage(const Config& config, LoaderUse loader = {});

/// The status bar in its light mode, on a strip dark enough to show it above a pale page.
[[nodiscard]] ui_framework::StatusbarOptions lightStatusbar(const Screen& screen);

struct ListUse {
    bool startsAtTop = false; ///< It lies behind the bars, from `options.top` on, instead of below them.
    bool swipeGoesBack = false;
    bool pullDownGoesBack = false;
};

/// A view with a background, the status bar and usually a navigation bar, and the usual things to put under them.
class Page : public View {
protected:
    Page(Screen& owner, PageOptions options);
    ~Page() = default;

    platform::Rect& background;
    ui_framework::Statusbar& statusbar;
    const platform::Ref<ui_framework::Navbar> navbar;

    /// Where the page's own content starts.
    [[nodiscard]] double barsHeight() const;

    /// The app's search bar under the bars, white on every look, which leaves by `backTouched`. What lies under it
    /// scrolls behind it and cannot be touched through it.
    ui_framework::Searchbar& addSearchbar(ui_framework::EditCallback onEdit, ui_framework::ValueCallback onSubmit);
    /// A vertical list that reaches the bottom of the screen unless it is given a height.
    ui_framework::ScrollView& addList(ui_framework::ScrollViewOptions options = {}, ListUse use = {});
    /// A section title in a list, which is also how a list says that it is empty.
    void addTitleRow(ui_framework::ScrollView& list, std::string title, std::optional<platform::Color> color = {},
                     bool hasLine = true);
    /// A centred column that starts under the bars; `spacing` is in design units.
    ui_framework::StackPanel& addColumn(double spacing = 0);

private:
    ui_framework::Navbar* addNavbar(PageOptions& options);
};

} // namespace fuvo
