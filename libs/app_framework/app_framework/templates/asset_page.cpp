#include "app_framework/templates/asset_page.h"

#include <algorithm>

#include "app_framework/framework.h"
#include "platform/display/stage.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/loader.h"
#include "ui_framework/ui/progress_bar.h"
#include "ui_framework/ui/stack_panel.h"

namespace app_framework {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr auto loaderTag = "asset_loader";
constexpr double textPanelAlpha = 0.9;
constexpr double buttonIndentUnits = 22;
constexpr double buttonSpacingUnits = 1;
constexpr double textSpacingUnits = 8;
constexpr double titleFontUnits = 34;
constexpr double bodyFontUnits = 14;
constexpr double carouselsGapUnits = 30;
constexpr double loweredImageUnits = 90;
constexpr Milliseconds progressTime{200};

} // namespace

AssetPage::AssetPage(Placement placement, Ui& ui, AssetPageCallbacks controler, const AssetPageStyle& style,
                     double startY)
    : Group(placement),
      ui_(ui),
      controler_(std::move(controler)),
      style_(style),
      background_(add<Group>()),
      page_(addPage(startY)),
      buttonRow_(ui.newStackPanel(page_, {.x = *style.left_margin_content + ui.screen.toPx(buttonIndentUnits),
                                          .y = *style.top_bar_height / 2,
                                          .orientation = StackOrientation::horizontal,
                                          .spacing = ui.screen.toPx(buttonSpacingUnits)})),
      textColumn_(ui.newStackPanel(page_, {.x = (ui.screen.contentWidth + *style.left_margin_content) / 2,
                                           .y = *style.top_bar_height,
                                           .width = style.content_width,
                                           .spacing = ui.screen.toPx(textSpacingUnits)})),
      image_(page_.add<Group>()),
      carousels_(ui, page_, *style.content_height + ui.screen.toPx(carouselsGapUnits), controler_.itemTouchCallback,
                 controler_.renderCustomTile)
{
    background_.setX(ui.screen.contentWidth / 2);
    image_.setX(*style.left_margin_image);
}

void AssetPage::setBackground(const AssetPicture& picture)
{
    const double width = picture.width.value_or(ui_.screen.contentWidth);
    const double height = picture.height.value_or(ui_.screen.contentHeight);
    background_.setY(height / 2);
    if (picture.isRemote) {
        ui_.downloadImage.get(
            background_,
            {.id = picture.id, .url = picture.source, .params = {.width = width, .height = height, .fade = true}});
    } else {
        add<Picture>({.file = {picture.source},
                      .x = stage().centerX(),
                      .y = stage().centerY(),
                      .width = width,
                      .height = height})
            .toBack();
    }
}

void AssetPage::setImage(const AssetPicture& picture)
{
    if (!picture.isRemote)
        image_.add<Picture>({.file = {picture.source}, .width = picture.width, .height = picture.height});
}

void AssetPage::setTitle(const std::string& text, const AssetTextOptions& options)
{
    appendText(text, ui_.fonts.light, options.fontSize.value_or(ui_.screen.toPx(titleFontUnits)), options.color);
}

void AssetPage::addBody(const std::string& text, const AssetTextOptions& options)
{
    if (!text.empty())
        appendText(text, {}, options.fontSize.value_or(ui_.screen.toPx(bodyFontUnits)), options.color);
}

void AssetPage::addObject(Node& object)
{
    textColumn_.insert(object);
}

void AssetPage::addProgressbar(double progress)
{
    auto& bar = ui_.newProgressBar(textColumn_, {.progress = progress, .width = style_.content_width});
    progressBars_.push_back(&textColumn_.insert(bar));
}

void AssetPage::setProgressbar(double progress)
{
    for (ProgressBar* bar : progressBars_)
        bar->setProgress(progress, progressTime);
}

void AssetPage::addButton(const std::string& label, const std::string& tag, std::any params)
{
    const auto report = [this, event = AssetButtonEvent{tag, std::move(params)}] {
        if (controler_.buttonTouchCallback)
            controler_.buttonTouchCallback(event);
    };
    auto& button =
        ui_.newButton(buttonRow_, {.look = Look::tv,
                                   .config = {.style = ButtonStyle::standard, .tag = tag, .touchCallback = report},
                                   .label = {.text = label}});
    buttons_.push_back(&buttonRow_.insert(button));
}

void AssetPage::addListCategory(const std::string& title, const std::optional<AssetCategoryParams>& params)
{
    carousels_.addCategory(title, params);
}

void AssetPage::addList(const std::vector<AssetItem>& items, const AssetListParams& params, const std::string& id)
{
    carousels_.addList(items, params, id);
}

void AssetPage::clear()
{
    buttons_.clear();
    progressBars_.clear();
    buttonRow_.clear();
    textColumn_.clear();
    carousels_.clear();
}

void AssetPage::setActiveItem(std::optional<FocusRow> row, std::optional<int> column, std::optional<RemoteKey> key)
{
    row_ = row.value_or(row_);
    column_ = column.value_or(column_);
    for (Button* button : buttons_)
        button->setHover(button == focusedButton());

    const bool isInCarousels = row_ == FocusRow::carousels;
    if (isInCarousels && carousels_.isNavigating() && key)
        carousels_.remote(*key);
    else
        carousels_.setNavigating(isInCarousels);
    glideToRow();
}

void AssetPage::remote(std::string_view key)
{
    if (key == "ok" || key == "enter" || key == "center") {
        if (row_ == FocusRow::carousels)
            carousels_.remote(RemoteKey::ok);
        else if (Button* button = focusedButton())
            button->press();
    } else if (key == "up") {
        moveUp();
    } else if (key == "down") {
        setActiveItem(row_ == FocusRow::buttons ? FocusRow::text : FocusRow::carousels, 1, RemoteKey::down);
    } else if (key == "left") {
        setActiveItem(row_, std::max(column_ - 1, 1), RemoteKey::left);
    } else if (key == "right") {
        const int itemCount = row_ == FocusRow::buttons ? static_cast<int>(buttons_.size()) : 0;
        setActiveItem(row_, std::min(column_ + 1, itemCount), RemoteKey::right);
    }
}

void AssetPage::showLoader()
{
    ui_.loader.create(*this, {.tag = loaderTag, .config = {.x = stage().centerX(), .y = stage().centerY()}});
}

void AssetPage::hideLoader()
{
    ui_.loader.remove(loaderTag);
}

Group& AssetPage::addPage(double y)
{
    auto& page = add<Group>();
    page.setY(y);
    const auto addBand = [&](double height, Color color) {
        page.add<Rect>({.width = ui_.screen.contentWidth, .height = height, .anchorX = 0, .anchorY = 0, .fill = color});
    };
    addBand(*style_.content_height, style_.theme_color->withAlpha(textPanelAlpha));
    addBand(*style_.top_bar_height, *style_.theme_color);
    return page;
}

void AssetPage::appendText(const std::string& text, const std::string& font, double fontSize, Color color)
{
    addObject(textColumn_.add<Text>(
        {.text = text, .width = style_.content_width, .font = font, .fontSize = fontSize, .color = color}));
}

Button* AssetPage::focusedButton() const
{
    const bool isOnButton = row_ == FocusRow::buttons && column_ >= 1 && column_ <= std::ssize(buttons_);
    return isOnButton ? buttons_[column_ - 1] : nullptr;
}

void AssetPage::moveUp()
{
    // The focus climbs through the carousels before it leaves them, or the upper ones could not be reached again.
    if (carousels_.hasCarouselAboveFocus())
        setActiveItem(FocusRow::carousels, 1, RemoteKey::up);
    else
        setActiveItem(row_ == FocusRow::carousels ? FocusRow::text : FocusRow::buttons, 1);
}

void AssetPage::glideToRow()
{
    page_.animate({.y = style_.y_positions->at(static_cast<std::size_t>(row_)), .time = *style_.main_transition_speed});
    if (row_ != FocusRow::carousels) {
        image_.animate({.y = row_ == FocusRow::text ? ui_.screen.toPx(loweredImageUnits) : 0,
                        .time = *style_.image_transition_speed});
    }
}

AssetPage& AssetPageTemplate::create(Group& container, AssetPageCallbacks controler, AssetPageStyle options) const
{
    const AssetPageStyle& style = getStyle();
    return container.add<AssetPage>(ui, std::move(controler), completed(options, style), style.y_positions->front());
}

} // namespace app_framework
