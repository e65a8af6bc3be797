#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_framework/templates/asset_carousels.h"
#include "app_framework/templates/asset_page_style.h"

namespace ui_framework {
class Button;
class ProgressBar;
class StackPanel;
} // namespace ui_framework

namespace app_framework {

struct AssetButtonEvent {
    std::string tag;
    std::any params;
};

/// What an asset page asks of its screen's controller.
struct AssetPageCallbacks {
    std::function<void(const AssetButtonEvent&)> buttonTouchCallback;
    AssetCarousels::ItemCallback itemTouchCallback; ///< An item was chosen with "ok".
    AssetCarousels::TileRenderer renderCustomTile;  ///< Needed by the lists whose params ask for it.
};

struct AssetPicture {
    std::string source; ///< A resource file, or an address when it is remote.
    std::string id;     ///< Names a remote picture in the cache.
    std::optional<double> width;
    std::optional<double> height;
    bool isRemote = false;
};

struct AssetTextOptions {
    std::optional<double> fontSize;
    platform::Color color = platform::white;
};

/// A TV's detail page for one item of a catalogue: a bar of buttons, a column of texts beside the item's picture, and
/// carousels of related items. These are the three rows that the remote's focus moves through.
class AssetPage : public platform::Group {
public:
    enum class FocusRow { buttons, text, carousels };

    AssetPage(platform::Placement placement, ui_framework::Ui& ui, AssetPageCallbacks controler,
              const AssetPageStyle& style, double startY);

    /// The part that glides over the background as the focus moves.
    [[nodiscard]] platform::Group& page() const { return page_; }
    [[nodiscard]] platform::Group& imageGroup() const { return image_; }

    /// As large as the screen unless the picture says otherwise.
    void setBackground(const AssetPicture& picture);
    /// Only a resource file is shown.
    void setImage(const AssetPicture& picture);

    // Each of these appends to the text column.
    void setTitle(const std::string& text, const AssetTextOptions& options = {});
    void addBody(const std::string& text, const AssetTextOptions& options = {});
    void addObject(platform::Node& object);
    void addProgressbar(double progress = 0);

    /// Moves every progress bar of the page.
    void setProgressbar(double progress);
    void addButton(const std::string& label, const std::string& tag, std::any params = {});
    /// Without params the title and its shadow are both white.
    void addListCategory(const std::string& title, const std::optional<AssetCategoryParams>& params = {});
    void addList(const std::vector<AssetItem>& items, const AssetListParams& params, const std::string& id);
    /// Empties the three rows; the pictures stay.
    void clear();

    /// Moves the focus. Columns count from 1; `key` is for the carousels, once they have the focus.
    void setActiveItem(std::optional<FocusRow> row, std::optional<int> column = {},
                       std::optional<ui_framework::RemoteKey> key = {});
    /// Call it from the scene's `onHardwareButtonPressed`.
    void remote(std::string_view key);

    void showLoader();
    void hideLoader();

    /// A page has nothing to do for these.
    void removeButton() {}
    void setFocus() {}

private:
    [[nodiscard]] platform::Group& addPage(double y);
    void appendText(const std::string& text, const std::string& font, double fontSize, platform::Color color);
    [[nodiscard]] ui_framework::Button* focusedButton() const;
    void moveUp();
    void glideToRow();

    ui_framework::Ui& ui_;
    AssetPageCallbacks controler_;
    AssetPageStyle style_;
    platform::Group& background_;
    platform::Group& page_;
    ui_framework::StackPanel& buttonRow_;
    ui_framework::StackPanel& textColumn_;
    platform::Group& image_;
    AssetCarousels carousels_;
    std::vector<ui_framework::Button*> buttons_;
    std::vector<ui_framework::ProgressBar*> progressBars_;
    FocusRow row_ = FocusRow::buttons;
    int column_ = 1;
};

} // namespace app_framework
