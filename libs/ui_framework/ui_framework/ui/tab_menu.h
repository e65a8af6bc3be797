#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui_framework/css/icons.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/menu_item_style.h"

namespace ui_framework {

class GridPanel;

struct TabEvent {
    std::string tag;
    int index = 0;
    double x = 0; ///< The tab's centre: from the menu's centre, but in the landscape strip from its left end.
};

struct TabOptions {
    ButtonOptions button;                    ///< Its `config.tag` names the tab.
    std::optional<std::string> icon_outline; ///< What the iOS look shows while the tab is not the active one.
};

struct TabMenuOptions {
    std::optional<Look> look;
    std::optional<int> active_tab_index; ///< 1 when left out.
    std::optional<double> x;
    std::optional<double> y; ///< Left out, the bar stands on the screen's bottom edge, above the safe-area inset.
    std::optional<double> width;
    std::optional<double> tabs_width;
    std::optional<double> height;
    std::optional<platform::Color> color;
    MenuItemStyle tab; ///< A menu takes only the colours of the iOS marking from it.
    std::vector<TabOptions> tabs;
    Callback<TabEvent> touchCallback;
};

/// A bar of tabs, centred on its origin, of which one is active. Tabs count from 1. They share the bar in equal
/// columns, except in the Android look in landscape: there they form a strip with an underline, which after each choice
/// waits for the owner to move `under()` and set `transition_is_complete`.
class TabMenu : public platform::Group {
public:
    using Options = TabMenuOptions;

    struct Tab {
        Button& button;
        double x = 0; ///< From the menu's centre.
        OutlinedGlyph glyph;
    };

    TabMenu(platform::Placement placement, Ui& ui, Options options);

    bool transition_is_complete = true;

    [[nodiscard]] const std::vector<Tab>& tabs() const { return tabs_; }
    [[nodiscard]] int active_tab_index() const { return *options_.active_tab_index; }
    [[nodiscard]] platform::Ref<GridPanel> grid() const { return grid_; }
    [[nodiscard]] platform::Ref<platform::Rect> under() const { return under_; }
    [[nodiscard]] const Options& getParams() const { return options_; }

    void touchCallback(const TabEvent& event) const { options_.touchCallback(event); }
    void setTouchCallback(Callback<TabEvent> callback);
    /// Marks a tab without calling back. A number without a tab changes nothing.
    void setActiveTab(int index);
    /// Takes the changes into the options and draws on top of what is there.
    void render(Options changes = {});

private:
    [[nodiscard]] bool isIos() const { return options_.look == Look::ios; }
    void drawColumns();
    void drawStrip();
    Tab& addTab(const TabOptions& tab, ButtonConfig layout);
    void choose(int index);
    void mark(const Tab& tab, bool isActive) const;
    void standOnBottomEdge();

    Ui& ui_;
    Options options_;
    std::vector<Tab> tabs_;
    platform::Ref<GridPanel> grid_;
    platform::Ref<platform::Rect> under_;
};

} // namespace ui_framework
