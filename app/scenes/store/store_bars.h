#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace ui_framework {
class Navbar;
class Statusbar;
struct NavbarOptions;
} // namespace ui_framework

namespace fuvo {

class App;
class FilterList;
class StoreScene;
struct CategoryStripItem;

/// The top of the store page. Its bars are transparent over the store's picture, and turn solid, with the title and the
/// category strip, once the menu is scrolled.
class StoreBars {
public:
    using ChipCallback = std::function<void(const CategoryStripItem&)>;

    StoreBars(StoreScene& scene, ui_framework::Statusbar& statusbar, ui_framework::Navbar& navbar, ChipCallback onChip);

    /// What the navigation bar must be made with.
    [[nodiscard]] static ui_framework::NavbarOptions navbarOptions(StoreScene& scene);

    /// Shows the open store's name and its buttons, in place of any other's.
    void showStore(const std::string& name);
    void setCategories(std::vector<CategoryStripItem> categories);
    void followList(double position);

private:
    void addOneStoreWidgets();
    void addBackDisc();
    void addTopButtons();
    void showTitle(const std::string& name);
    void setSolid(bool isSolid);

    StoreScene& scene_;
    App& app_;
    ui_framework::Statusbar& statusbar_;
    ui_framework::Navbar& navbar_;
    platform::Text& title_;
    FilterList& strip_;
};

} // namespace fuvo
