#include "app_framework/templates/asset_carousels.h"

#include <utility>

#include "platform/display/text.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/tile.h"

namespace app_framework {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double itemXOffsetUnits = 20;
constexpr double categoryHeightUnits = 50;
constexpr double categoryIndentUnits = 32;
constexpr double categoryFontUnits = 18;
constexpr double carouselPaddingUnits = 30;
constexpr double tileSpacingUnits = 12;
constexpr AssetCategoryParams uncoloredCategory{.color = white, .shadowColor = white};

Size tileSizeOf(Ui& ui)
{
    const TileConfig& tile = ui.getTileSettings({}).config;
    return {tile.width.value(), tile.height.value()};
}

} // namespace

AssetCarousels::AssetCarousels(Ui& ui, Group& page, double top, ItemCallback onChosen, TileRenderer renderCustomTile)
    : ui_(ui),
      page_(page),
      renderCustomTile_(std::move(renderCustomTile)),
      tileSize_(tileSizeOf(ui)),
      viewOptions_{.top = top,
                   .horizontalScrollDisabled = true,
                   .itemWidth = tileSize_.width,
                   .itemXOffset = ui.screen.toPx(itemXOffsetUnits),
                   .renderSpeed = Milliseconds{1},
                   .onRowTouch =
                       [onChosen = std::move(onChosen)](const RowTouchEvent& event) {
                           if (event.state == RemoteState::ok && onChosen)
                               onChosen(event);
                       }},
      view_(&ui.newScrollView(page, viewOptions_))
{
}

void AssetCarousels::addCategory(const std::string& title, const std::optional<AssetCategoryParams>& params)
{
    const AssetCategoryParams colors = params.value_or(uncoloredCategory);
    view_->insertItem({.height = ui_.screen.toPx(categoryHeightUnits),
                       .isCategory = true,
                       .onRender = [this, title, colors](ScrollRow& row) { drawCategory(row, title, colors); }});
    view_->updateScrollSize();
}

void AssetCarousels::addList(const std::vector<AssetItem>& items, const AssetListParams& params, const std::string& id)
{
    // The remote's focus could enter an empty carousel but never leave it.
    if (items.empty())
        return;
    const std::string listId = "list_" + id;
    view_->insertItem({.id = listId,
                       .height = tileSize_.height + ui_.screen.toPx(carouselPaddingUnits),
                       .isList = true,
                       .spacing = ui_.screen.toPx(tileSpacingUnits)});
    for (const AssetItem& item : items) {
        view_->insertListItem(listId, {.width = tileSize_.width,
                                       .height = tileSize_.height,
                                       .data = item,
                                       .onRender = [this, params](ScrollRow& row) { drawTile(row, params); }});
    }
    view_->updateScrollSize();
    ++carouselCount_;
}

void AssetCarousels::clear()
{
    // An emptied view would keep its remote cursor, on a tile that the next lists may not have.
    view_->remove();
    view_ = &ui_.newScrollView(page_, viewOptions_);
    carouselCount_ = 0;
    focusedCarousel_ = 1;
    isNavigating_ = false;
}

void AssetCarousels::setNavigating(bool isOn)
{
    if (std::exchange(isNavigating_, isOn) != isOn)
        view_->navigate(isOn ? FocusAction::start : FocusAction::stop);
}

void AssetCarousels::remote(RemoteKey key)
{
    if (key == RemoteKey::down && focusedCarousel_ < carouselCount_)
        ++focusedCarousel_;
    else if (key == RemoteKey::up && focusedCarousel_ > 1)
        --focusedCarousel_;
    view_->remote(key);
}

void AssetCarousels::drawCategory(ScrollRow& row, const std::string& title, const AssetCategoryParams& params) const
{
    const auto write = [&](double offset, Color color) {
        row.add<Text>({.text = title,
                       .x = ui_.screen.toPx(categoryIndentUnits) - view_->width() / 2 + offset,
                       .y = offset,
                       .anchorX = 0,
                       .font = ui_.fonts.medium,
                       .fontSize = ui_.screen.toPx(categoryFontUnits),
                       .color = color});
    };
    write(1, params.shadowColor);
    write(0, params.color);
}

void AssetCarousels::drawTile(ScrollRow& row, const AssetListParams& params) const
{
    const AssetItem& item = *row.item().dataAs<AssetItem>();
    if (params.renderCustomTile)
        renderCustomTile_(row, item, params);
    else
        ui_.newTile(row, {.image = {.fileName = item.fileName}, .title = {.text = item.title}});
}

} // namespace app_framework
