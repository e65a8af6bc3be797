/*
 * Fills the scrolling list of the rewards page: a header row, category title rows and horizontal
 * strips of reward tiles. The scene calls the add methods in the order the rows should appear,
 * then updateScrollSize. Rows hand the list a callback that draws them, and these callbacks carry
 * their own copy of the points and tile data. New points therefore show only after removeAllItems
 * and a fresh round of adds. Touches go back to the scene through scene_.
 */
#include "app/scenes/rewards/rewards_view.h"

#include "app/misc/reward_price.h"
#include "app/misc/text_forms.h"
#include "app/scenes/rewards/rewards.h"
#include "app/screen/feed/feed_title.h"
#include "app/ui/reward_item.h"
#include "platform/display/picture.h"
#include "ui_framework/ui/button.h"
#include "ui_framework/ui/stack_panel.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double roomBelowList = 150;
constexpr double tileSpacing = 12;

constexpr double headerHeight = 230;
constexpr double headerSpacing = 8;
constexpr double lineMargins = 32;
constexpr double linePadding = 6;
constexpr double supportedBySize = 12;
constexpr double accountSize = 14;
constexpr double pointsSize = 26;
constexpr auto logoFile = "app_custom/images/vorlin_logo.png";
constexpr Size logoSize{140, 42};
constexpr Size buttonSize{200, 36};

// Combines the reward with the customer's points, so price availability and progress are fixed at
// the moment the tile is built.
RewardItem::Options tileOf(const Reward& reward, double points)
{
    return {.state = reward.state,
            .image = {.remote = RemotePicture::of(reward.imagePhotoSmall), .placeholder = placeholders::item},
            .title = {reward.name},
            .price = {.points = reward.price,
                      .is_available = isAffordable(reward, points),
                      .progress = progressTowards(reward, points)},
            .stock = reward.stock};
}

} // namespace

RewardsView::RewardsView(RewardsScene& scene)
    : Page(scene, {.navbar = {{.title = "Nagrody"}}}),
      scene_(scene),
      list_(addList({.height = screenHeight, .bottomPadding = px(roomBelowList)}, {.swipeGoesBack = true}))
{
}

void RewardsView::addItem(double points)
{
    // The points are captured by value because the row may be drawn after this method has
    // returned.
    list_.insertItem(
        {.height = px(headerHeight), .onRender = [this, points](ScrollRow& row) { drawHeader(row, points); }});
}

void RewardsView::drawHeader(ScrollRow& row, double points)
{
    // Places inside a row count from its middle, so minus half the height is the top edge: a
    // content height of 230 starts the stack at -115.
    auto& stack = ui.newStackPanel(row, {.y = -row.contentHeight / 2, .spacing = px(headerSpacing)});
    // The stack places things in the order they are inserted, so the calls below read from top to
    // bottom.
    const auto write = [&](std::string words, const TextLook& look) {
        stack.insert(addText(stack, look, {.text = std::move(words)}));
    };
    const auto drawLine = [&] {
        stack.insert(stack.add<Rect>({.width = screenWidth - px(lineMargins), .height = px(1), .fill = ui.colors.gray}),
                     {.padding = {.top = px(linePadding)}});
    };

    write("wspierane przez", {ui.fonts.regular, px(supportedBySize), ui.colors.grayDarkExtra});
    stack.insert(stack.add<Picture>({.file = {logoFile}, .width = px(logoSize.width), .height = px(logoSize.height)}));
    drawLine();
    write("Moje konto:", {ui.fonts.regular, px(accountSize), ui.colors.grayDarkExtra});
    write("Punkty: " + numberText(points), {ui.fonts.bold, px(pointsSize), ui.colors.accent});
    stack.insert(ui.newButton(stack, {.look = Look::android,
                                      .config = {.style = ButtonStyle::raisedFill,
                                                 .width = px(buttonSize.width),
                                                 .height = px(buttonSize.height),
                                                 .touchCallback = [this] { scene_.openRedeemed(); }},
                                      .label = {.text = "Moje nagrody"}}));
    drawLine();
}

void RewardsView::addCategory(const List& list)
{
    // The same options measure the row and draw it, which keeps the height right for the title it
    // holds.
    const FeedTitle::Options title{.title = list.name, .icon = list.icon};
    list_.insertItem({.height = FeedTitle::rowHeight(ui, title),
                      .isCategory = true,
                      .onRender = [this, title](ScrollRow& row) { row.add<FeedTitle>(ui, title); }});
}

void RewardsView::addRewardtems(const std::string& tag, const RewardList& rewards, double points)
{
    const RewardItem::Setting size = RewardItem::getSetting(ui);
    // The strip has to be in the list before its tiles, which find it by this tag. Two groups
    // therefore need different tags.
    list_.insertItem({.id = tag, .height = size.height, .isList = true, .spacing = px(tileSpacing)});
    for (const RewardPtr& reward : rewards) {
        // The tile is worked out here, once, and copied into the callback. The tap handler keeps
        // the reward pointer itself, as the scene needs the whole record.
        const auto draw = [this, tile = tileOf(*reward, points)](ScrollRow& row) { row.add<RewardItem>(ui, tile); };
        list_.insertListItem(tag,
                             {.width = size.width, .height = size.height, .onRender = draw, .onTap = [this, reward] {
                                  scene_.onRowTouch(reward);
                              }});
    }
}

} // namespace fuvo
