#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_framework/masters/fragment_switcher.h"
#include "ui_framework/css/icons.h"

namespace ui_framework {
class TabMenu;
}

namespace app_framework {

class Framework;

/// A tab's fragment gets a `std::shared_ptr` to this as its params. It is the same one at every visit to the tab.
struct TabParams {
    std::any values;           ///< The fragment's own.
    double uiHeight = 0;       ///< The tab menu's.
    double contentHeight = 0;  ///< What the menu leaves of the master.
    double parentUiHeight = 0; ///< What the bars of the enclosing screen take.
};

struct MasterTabItem {
    std::string tabName;
    std::string fragmentName;
    std::optional<ui_framework::OutlinedGlyph> icon;
    std::shared_ptr<TabParams> params;
};

struct MasterTabConfig {
    double y = 0;
    std::optional<double> height; ///< The screen's when left out.
    double parentUiHeight = 0;
    std::optional<int> activeTab; ///< The tab to open on, from 1, in place of the one last chosen.
};

struct MasterTabOptions {
    std::vector<MasterTabItem> items;
    MasterTabConfig config;
};

/// A screen frame with a fragment for each tab, and the tab menu above it on Android and below it on iOS. It opens on
/// the tab that was last chosen, in this run, from the same set of fragments.
class MasterTab : public platform::Group {
public:
    MasterTab(platform::Placement placement, Framework& app, MasterTabOptions options);

    MasterControler controler;

    [[nodiscard]] FragmentSwitcher& contentGroup() const { return content_; }
    [[nodiscard]] ui_framework::TabMenu& menu() const { return menu_; }
    [[nodiscard]] double getUiHeight() const { return uiHeight_; }

private:
    ui_framework::TabMenu& addMenu();
    void placeMenu();
    [[nodiscard]] int firstTab() const;
    [[nodiscard]] std::string& lastChoice() const;
    [[nodiscard]] std::shared_ptr<TabParams> paramsFor(MasterTabItem& item) const;
    void choose(int index);
    void markTab(int index, platform::Milliseconds underlineTime);

    Framework& app_;
    MasterTabOptions options_;
    FragmentSwitcher& content_;
    ui_framework::TabMenu& menu_;
    double uiHeight_;
};

} // namespace app_framework
