#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui_framework/ui/button.h"
#include "ui_framework/ui/menu_item_style.h"

namespace ui_framework {

class StackPanel;

enum class SideMenuRenderer { atv };
enum class SideMenuDirection { right, back };

/// A chosen entry, or a key that leads out of the menu.
struct SideMenuEvent {
    Button* button = nullptr;
    int index = 0;
    std::optional<SideMenuDirection> direction;
};

struct SideMenuConfig {
    std::optional<SideMenuRenderer> renderer;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height; ///< The TV's column is as high as the screen whatever this says.
    std::optional<platform::Color> color;
    std::optional<int> activeTab;
    std::optional<bool> dontMove; ///< Keeps the entries still when the mark moves.
};

/// The logo at the top of the menu.
struct SideMenuImage {
    std::optional<std::string> fileName;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<bool> isActive;
};

struct SideMenuOptions {
    std::optional<Look> look;
    SideMenuConfig config;
    SideMenuImage image;
    MenuItemStyle item;             ///< The entries take their size from it, and its `config.color` for their labels.
    std::vector<std::string> items; ///< The entries' labels.
    Callback<SideMenuEvent> touchCallback;
};

/// A TV's menu column, drawn from its top left corner; the phone looks draw nothing. Entries count from 1. Marking an
/// entry also chooses it, so a menu calls back once while it is being made. A tap chooses without marking.
class SideMenu : public platform::Group {
public:
    using Options = SideMenuOptions;

    SideMenu(platform::Placement placement, Ui& ui, Options options);

    /// Makes what `settings` gives the default in its look.
    static void setStyle(Ui& ui, Options settings);

    bool transition_is_complete = true; ///< For the owner's use.

    [[nodiscard]] const std::vector<Button*>& items() const { return items_; }
    [[nodiscard]] platform::Ref<StackPanel> buttons() const { return buttons_; }
    [[nodiscard]] int active_tab_index() const { return activeTabIndex_; }
    [[nodiscard]] const Options& getParams() const { return options_; }

    void touchCallback(const SideMenuEvent& event) const { options_.touchCallback(event); }
    void setTouchCallback(Callback<SideMenuEvent> callback);
    /// A number without an entry marks the first.
    void setActiveTab(int index);
    /// "up" and "down" move the mark; "right" and "back" are reported.
    void remote(std::string_view key);
    /// Takes the changes into the options and draws on top of what is there.
    void render(Options changes = {});

private:
    void drawEntries();
    void drawLogo();

    Ui& ui_;
    Options options_;
    int activeTabIndex_;
    std::vector<Button*> items_;
    platform::Ref<StackPanel> buttons_;
};

} // namespace ui_framework
