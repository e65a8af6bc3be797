#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/platform.h"
#include "ui_framework/libs/helper.h"
#include "ui_framework/overlays.h"
#include "ui_framework/popups.h"
#include "ui_framework/theme.h"
#include "ui_framework/ui/widget_modules.h"
#include "ui_framework/utils/device.h"
#include "ui_framework/utils/image_loader.h"
#include "ui_framework/utils/printer.h"
#include "ui_framework/utils/string_util.h"
#include "ui_framework/widgets_fwd.h"

namespace platform {
class Group;
}

namespace ui_framework {

/// The widgets that an app has to ask for. `informationPopup` counts only together with `info`.
enum class Widget {
    scrollView,
    loader,
    noData,
    statusbar,
    row,
    tile,
    info,
    sideMenu,
    informationPopup,
    clock,
    inputPopup,
    select,
    snackBar,
    alert,
};

struct InitOptions {
    std::optional<Os> os; ///< Forces a look.
    std::optional<ScreenScale> screenScale;
    std::string primaryColor = "blue"; ///< A name in the palette, like the next two.
    std::string secondaryColor = "white";
    std::optional<std::string> accentColor; ///< The secondary colour when left out.
    std::set<Widget> enable;
    Plugins plugins;
};

/// The toolkit's root: theme, scaling, helpers and the widgets' constructors. Add the app's colours, then call `init`
/// once before anything is drawn. It must outlive its widgets. Include a widget's header to make one.
class Ui {
public:
    explicit Ui(platform::Platform& platform);
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    void addColor(std::string_view name, platform::Color color) { colors.add(name, color); }
    void init(const InitOptions& options = {});
    [[nodiscard]] bool isActive() const { return theme_.has_value(); }

    platform::Platform& platform;
    Printer print;
    Device device;
    Config config;
    Colors colors;
    Fonts fonts;
    Screen screen;
    ImageLoader downloadImage;
    Helper helper;
    StringUtil string_util;
    ProgressBarModule progressBar{*this};
    NavbarModule navbar{*this};
    StatusbarModule statusbar{*this};

    /// Set by whoever owns the overlay layer.
    Overlays* overlays = nullptr;

    /// Throws while no overlay layer is attached.
    [[nodiscard]] Overlays& overlayLayer() const;

    GridPanel& newGridPanel(platform::Group& parent, GridPanelOptions options);
    StackPanel& newStackPanel(platform::Group& parent, StackPanelOptions options);
    Button& newButton(platform::Group& parent, ButtonOptions options);
    [[nodiscard]] const ButtonOptions& getButtonSettings(ButtonStyle style, std::optional<Look> look = {});
    void setButtonStyle(ButtonOptions changes);
    Switch& newSwitch(platform::Group& parent, SwitchOptions options);
    Slider& newSlider(platform::Group& parent, SliderOptions options);
    ProgressBar& newProgressBar(platform::Group& parent, ProgressBarOptions options);
    void setProgressBar(ProgressBarOptions style);
    Frame& newFrame(platform::Group& parent, FrameOptions options);
    Card& newCard(platform::Group& parent, CardOptions options);
    Shadow& newShadow(platform::Group& parent, ShadowOptions options);
    Navbar& newNavbar(platform::Group& parent, NavbarOptions options);
    TabMenu& newTabMenu(platform::Group& parent, TabMenuOptions options);
    void setTabMenuSettings(TabMenuOptions settings);
    Input& newInput(platform::Group& parent, InputOptions options);
    Searchbar& newSearchbar(platform::Group& parent, SearchbarOptions options);
    void newToast(ToastOptions options);

    // These throw unless they were enabled.
    ScrollView& newScrollView(platform::Group& parent, ScrollViewOptions options);
    void setMouseEventsEnabledOnScrollView(bool isEnabled);
    NoData& newNoData(platform::Group& parent, NoDataOptions options);
    void removeNoData(std::string_view tag);
    Statusbar& newStatusbar(platform::Group& parent, StatusbarOptions options);
    void setStatusbarMode(StatusbarMode mode) { statusbar.setMode(mode); }
    void statusbarIsVisible(bool isShown) { statusbar.isVisible(isShown); }
    Row& newRow(platform::Group& parent, RowOptions options);
    [[nodiscard]] const RowOptions& getRowSettings(RowStyle style, std::optional<Look> look = {});
    void setRowSettings(RowOptions changes);
    Tile& newTile(platform::Group& parent, TileOptions options);
    /// The style itself: changing it changes later tiles.
    [[nodiscard]] TileOptions& getTileSettings(const TileOptions& options);
    /// Files a style and its renderer under the name `style.config.style`.
    void extendTile(std::function<void(Tile&, const TileOptions&)> renderer, TileOptions style);
    Info& newInfo(platform::Group& parent, InfoOptions options);
    void removeInfo(std::string_view tag);
    SideMenu& newSideMenu(platform::Group& parent, SideMenuOptions options);
    [[nodiscard]] const SideMenuOptions& getSideMenuSettings(std::optional<Look> look = {});
    const ClockModule clock{*this};
    const LoaderModule loader{*this};
    const SnackBarModule snackBar{*this};
    const AlertModule alert{*this};
    const InputPopupModule inputPopup{*this};
    const SelectModule select{*this};
    const InformationPopupModule infoPopup{*this};

    // For widgets.

    [[nodiscard]] bool isEnabled(Widget widget) const { return enabled_.contains(widget); }

    /// Throws unless the widget was enabled. It answers this root, for use in a list of member initialisers.
    Ui& require(Widget widget);

    /// Throws before `init`.
    [[nodiscard]] const Theme& theme() const;

    /// This run's one `State`: a kind of widget's styles and registry. It is made at first use, as `State(ui)`,
    /// `State(theme)` or `State()`.
    template <class State>
    State& state()
    {
        std::shared_ptr<void>& slot = states_[typeid(State)];
        if (!slot) {
            if constexpr (std::constructible_from<State, Ui&>)
                slot = std::make_shared<State>(*this);
            else if constexpr (std::constructible_from<State, const Theme&>)
                slot = std::make_shared<State>(theme());
            else
                slot = std::make_shared<State>();
        }
        return *static_cast<State*>(slot.get());
    }

private:
    std::optional<Theme> theme_;
    std::set<Widget> enabled_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

} // namespace ui_framework
