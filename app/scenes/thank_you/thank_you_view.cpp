/*
 * Lays out a page with a fixed header, a scrolling list below it and a wide button at the bottom.
 * The constructor draws the header first, because the header's lower edge decides where the list
 * begins. Category rows and a nested list of reward tiles are added to the scrolling list
 * afterwards, and taps on them and on the button are passed back to the scene. Lengths in design
 * units go through px() before use.
 */
#include "app/scenes/thank_you/thank_you_view.h"

#include "app/scenes/thank_you/thank_you.h"
#include "app/ui/reward_item.h"
#include "app/ui/wide_button.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "ui_framework/ui/row_options.h"
#include "ui_framework/ui/stack_panel.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

// In design units.
constexpr double margin = 16;
constexpr double textSize = 15;
constexpr double tileWidth = 128;
constexpr double tileHeight = 168;
constexpr double buttonRise = 30;

constexpr double pictureShare = 0.28; ///< Of the screen's height.
constexpr auto picture = "app/images/thankyou/thankyou.png";
constexpr auto thanks = "Pamietj, w Fuvo food jest najniższa prowizja na rynku! Chcesz wspierać restauracje? "
                        "To tylko przez Fuvo food.";
constexpr auto rewardsId = "rewards";

} // namespace

// drawThanks() runs inside the initialiser of list_, so it may use what Page has already set up,
// but not list_ itself.
ThankYouView::ThankYouView(ThankYouScene& scene)
    : Page(scene, {.loader = {.locksInput = true}}),
      scene_(scene),
      list_(addList({.top = drawThanks(), .bottomPadding = 2 * px(buttonRise) + ui.screen.getBottomInset()},
                    {.startsAtTop = true}))
{
    Button& button = addWideButton(ui, bars, "Twoje zamówienia", [&scene] { scene.onBtnClicked(); });
    // The list's bottom padding is built from the same rise and inset, so a change to buttonRise
    // moves the button and the end of the list together.
    button.setY(screenHeight - ui.screen.getBottomInset() - px(buttonRise));
}

double ThankYouView::drawThanks()
{
    // A picture that cannot be measured counts as a square, which keeps the division below from
    // meeting a zero height. On a screen 800 high, the picture is 224 high, and one of 600 by 400
    // becomes 336 wide.
    const Size own = content.stage().pictureSize({picture}).value_or(Size{1, 1});
    const double height = screenHeight * pictureShare;
    StackPanel& column = addColumn(margin);
    column.insert(column.add<Picture>({.file = {picture}, .width = height * own.width / own.height, .height = height}));
    column.insert(column.add<Text>(centredText(thanks)));
    // The bottom edge is measured only once both parts are in the column, as the text's height
    // depends on how it wraps.
    return column.boundsInParent().bottom + px(margin);
}

Text::Options ThankYouView::centredText(std::string words) const
{
    // Four margins in all leave two on either side: a screen 375 wide at a scale of 1 gives the
    // text 311.
    return {.text = std::move(words),
            .width = screenWidth - 4 * px(margin),
            .font = ui.fonts.regular,
            .fontSize = px(textSize),
            .align = Align::center,
            .color = ui.colors.blackLite};
}

void ThankYouView::addCategory(std::string sentence)
{
    Text::Options words = centredText(std::move(sentence));
    words.font = ui.fonts.semi_bold;
    // The settingsCategory style must define a height, since the optional is dereferenced here.
    // The row does not grow with its sentence.
    list_.insertItem({.height = *ui.getRowSettings(RowStyle::settingsCategory).config.height + 2 * px(margin),
                      .isCategory = true,
                      .onRender = [words](ScrollRow& row) { row.add<Text>(words); },
                      .onTap = [this] { scene_.onRowTouch(); }});
}

void ThankYouView::addRewardtems(const RewardList& rewards)
{
    // This outer item has to exist before the loop, which adds the tiles to it by its id.
    list_.insertItem(
        {.id = rewardsId, .height = px(tileHeight), .isList = true, .leftPadding = px(margin), .spacing = px(margin)});
    for (const RewardPtr& reward : rewards) {
        // The image is a square of the tile's width, so 168 - 128 = 40 design units of height
        // remain for the rest.
        const RewardItem::Options tile{.config = {.width = px(tileWidth), .height = px(tileHeight)},
                                       .state = reward->state,
                                       .image = {.remote = RemotePicture::of(reward->imagePhotoSmall),
                                                 .placeholder = placeholders::item,
                                                 .width = px(tileWidth),
                                                 .height = px(tileWidth)},
                                       .title = {.text = reward->name},
                                       .price = {.isActive = false},
                                       .stock = reward->stock};
        // The callback holds its own copy of the tile's options, because the local ends with this
        // pass of the loop.
        list_.insertListItem(rewardsId, {.width = px(tileWidth),
                                         .height = px(tileHeight),
                                         .onRender = [this, tile](ScrollRow& row) { row.add<RewardItem>(ui, tile); },
                                         .onTap = [this] { scene_.onRowTouch(); }});
    }
    // addCategory() makes no such call, so a category goes in before its rewards.
    list_.updateScrollSize();
}

} // namespace fuvo
