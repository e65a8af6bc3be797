#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "app_framework/masters/fragment_switcher.h"
#include "ui_framework/ui/side_menu.h"

namespace app_framework {

class Framework;

struct MasterSideItem {
    std::string tabName;
    std::string fragmentName;
    std::any params;
};

struct MasterSideConfig {
    double y = 0;
    std::optional<double> width; ///< The menu's; 270 units when left out.
    bool dontMove = false;       ///< Keeps the menu's entries still when the mark moves.
};

struct MasterSideAnimation {
    platform::Milliseconds openTime{400};
    platform::Milliseconds closeTime{400};
};

struct MasterSideOptions {
    std::vector<MasterSideItem> items;
    std::string tag = "default"; ///< The chosen entry and the side that has the focus are kept under it for the run.
    MasterSideConfig config;
    MasterSideAnimation animation;
    ui_framework::SideMenuImage image;
};

/// A screen frame for a TV, the same in every look: a side menu that slides in from the left, and the chosen entry's
/// fragment beside it. A fragment takes part by offering "setFocus", "removeFocus" and "remote", the last with the key
/// as a `std::string`; without a "remote" the keys move its focus cursor.
class MasterSide : public platform::Group {
public:
    MasterSide(platform::Placement placement, Framework& app, MasterSideOptions options);

    MasterControler controler;

    [[nodiscard]] FragmentSwitcher& contentGroup() const { return content_; }
    [[nodiscard]] platform::Group& menuGroup() const { return menuGroup_; }
    [[nodiscard]] ui_framework::SideMenu& menu() const { return *menu_; }
    [[nodiscard]] const std::vector<MasterSideItem>& items() const { return options_.items; }
    [[nodiscard]] double getUiHeight() const { return menu_->height(); }

    void open(std::optional<platform::Milliseconds> time = {});
    /// Leaves a thin strip of the menu on the screen.
    void close(std::optional<platform::Milliseconds> time = {});
    /// Call it from the scene's `onHardwareButtonPressed`.
    void remote(const std::string& key);

private:
    struct Memory;

    [[nodiscard]] Memory& memory() const;
    [[nodiscard]] double closedX() const;
    void addMenu();
    void choose(int index);
    void remoteInMenu(const std::string& key);
    void remoteInContent(const std::string& key);
    /// False when the shown fragment does not offer the operation.
    bool tellFragment(const std::string& operationName, const std::any& params = {});

    Framework& app_;
    MasterSideOptions options_;
    FragmentSwitcher& content_;
    platform::Group& menuGroup_;
    platform::Ref<ui_framework::SideMenu> menu_;
};

} // namespace app_framework
