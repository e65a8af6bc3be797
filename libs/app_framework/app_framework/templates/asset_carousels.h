#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/display/group.h"
#include "ui_framework/libs/scroll_view/scroll_view.h"

namespace app_framework {

/// A related item. It is the `data` of its entry in the scroll view.
struct AssetItem {
    std::string title;
    std::string fileName; ///< The address of its picture.
    std::any values;      ///< The screen's own.
};

struct AssetListParams {
    bool renderCustomTile = false;
    std::any values;
};

struct AssetCategoryParams {
    platform::Color color = platform::white;
    platform::Color shadowColor = platform::black.withAlpha(0.5);
};

/// The lower part of an asset page: headed carousels of tiles, with a remote focus that can be switched on and off.
class AssetCarousels {
public:
    using ItemCallback = std::function<void(const ui_framework::RowTouchEvent&)>;
    /// Draws an item into its place, whose origin is its centre.
    using TileRenderer = std::function<void(platform::Group& place, const AssetItem&, const AssetListParams&)>;

    AssetCarousels(ui_framework::Ui& ui, platform::Group& page, double top, ItemCallback onChosen,
                   TileRenderer renderCustomTile);

    void addCategory(const std::string& title, const std::optional<AssetCategoryParams>& params);
    void addList(const std::vector<AssetItem>& items, const AssetListParams& params, const std::string& id);
    void clear();

    [[nodiscard]] bool isNavigating() const { return isNavigating_; }
    [[nodiscard]] bool hasCarouselAboveFocus() const { return isNavigating_ && focusedCarousel_ > 1; }
    void setNavigating(bool isOn);
    void remote(ui_framework::RemoteKey key);

private:
    void drawCategory(ui_framework::ScrollRow& row, const std::string& title, const AssetCategoryParams& params) const;
    void drawTile(ui_framework::ScrollRow& row, const AssetListParams& params) const;

    ui_framework::Ui& ui_;
    platform::Group& page_;
    TileRenderer renderCustomTile_;
    platform::Size tileSize_;
    ui_framework::ScrollViewOptions viewOptions_;
    ui_framework::ScrollView* view_;
    int carouselCount_ = 0;
    int focusedCarousel_ = 1;
    bool isNavigating_ = false;
};

} // namespace app_framework
