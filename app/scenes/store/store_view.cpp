#include "app/scenes/store/store_view.h"

#include <algorithm>

#include "app/scenes/store/store.h"
#include "app/screen/detail_rows.h"
#include "app/screen/menu_ordering.h"
#include "app/ui/filter_list.h"
#include "app/ui/store_info_banner.h"
#include "ui_framework/ui/row.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr auto categoryTag = "category";
constexpr double sideMargin = 16;
/// The menu rows' separators lie in the middle of it.
constexpr double rowSpacing = 8;

constexpr std::size_t pickerChoices = 3; ///< Enough for the row to show its edit button.
constexpr double pickerRowHeight = 90;
constexpr Color termsColor = black.withAlpha(0.5);

constexpr double searchRowHeight = 72;
constexpr double searchFieldHeight = 40;
constexpr double searchFieldRadius = 8;
constexpr double searchGlyphSize = 20;
constexpr double searchTextSize = 14;
constexpr double searchTextInset = 44;
constexpr Color searchFieldColor = Color::fromBytes(235, 235, 235);

constexpr double headerHeight = 64;
constexpr double describedHeaderHeight = 88;
constexpr double headerTitleSize = 20;
constexpr double headerDescriptionSize = 13;

/// The basket bar and the message share the foot of the page.
constexpr double footHeight = 76;
constexpr double messageHeight = 44;
constexpr double messageTextSize = 14;
constexpr auto messageSlideTime = 300ms;
constexpr auto messageArrival = 600ms;
constexpr auto messageDeparture = 5000ms;

} // namespace

StoreView::StoreView(StoreScene& scene)
    : Page(scene, {.statusbar = {.color = white},
                   .navbar = StoreBars::navbarOptions(scene),
                   .leaveButton = LeaveButton::none,
                   .loader = {.locksInput = true}}),
      scene_(scene),
      list_(addMenuList()),
      top_(scene, statusbar, *navbar, [this](const CategoryStripItem& chip) { scrollTo(chip.object_id); })
{
    showBasketAnew();
    app.store_basket.subscribe(
        screen.lifetime, {.callback = [this](const BasketItems&, int) { updateCounters(); }, .tag = "store_counters"});
}

ScrollView& StoreView::addMenuList()
{
    return addList({.tag = scene_.currentStoreId(),
                    .bottomPadding = px(footHeight) + ui.screen.getBottomInset(),
                    .verticalSpacing = px(rowSpacing),
                    .isBounceEnabled = true,
                    .listener = [this](const ScrollEvent& event) { top_.followList(event.yPos); }},
                   {.startsAtTop = true, .swipeGoesBack = true});
}

double StoreView::footY() const
{
    return screenHeight - ui.screen.getBottomInset() - px(footHeight) / 2;
}

void StoreView::showBottomMessage(const std::optional<BottomMessage>& message)
{
    if (message_)
        message_->remove();
    if (!message)
        return;

    const bool isAlert = message->kind == BottomMessage::Kind::alert;
    const double width = screenWidth - 2 * px(sideMargin);
    Group& pill = content.add<Group>();
    message_ = pill;
    pill.add<Rect>({.width = width,
                    .height = px(messageHeight),
                    .cornerRadius = px(messageHeight) / 2,
                    .fill = isAlert ? ui.colors.red : ui.colors.primary});
    addText(pill, {ui.fonts.bold, px(messageTextSize), isAlert ? white : ui.colors.blackLite},
            {.text = message->text, .width = width - 2 * px(sideMargin), .align = Align::center});

    const double outOfView = screenHeight + px(messageHeight);
    pill.setPosition(screenWidth / 2, isAlert ? footY() : outOfView);
    if (isAlert)
        return;
    pill.animate({.y = footY(), .time = messageSlideTime, .delay = messageArrival});
    pill.animate({.y = outOfView, .time = messageSlideTime, .delay = messageDeparture, .onComplete = [&pill] {
                      pill.remove();
                  }});
}

void StoreView::showBasketAnew()
{
    if (basketBar_)
        basketBar_->remove();
    basketBar_ = app.store_basket.newStatusUi(bars, "store", [this] { scene_.showBasket(); });
    basketBar_->setPosition(screenWidth / 2, footY());
    updateCounters();
}

void StoreView::removeAllItems()
{
    list_.removeAllItems(true);
    top_.setCategories({});
}

void StoreView::addStatusbarSpace()
{
    list_.insertItem(blankRow(statusbar.height()));
}

void StoreView::addStoreInfoBanner(std::string name, std::string openingTime, const File& picture)
{
    const StoreInfoBanner::Options options{.image = RemotePicture::of(picture),
                                           .opening_time = {.text = std::move(openingTime)},
                                           .name = {.text = std::move(name)}};
    const StoreInfoBanner::Setting setting = StoreInfoBanner::getSetting(ui);
    list_.insertItem({.height = setting.height,
                      .onRender = [this, options](ScrollRow& row) { row.add<StoreInfoBanner>(ui, options); }});

    // Under a picture the header has room for one line of the name.
    const TextLook& look = setting.name;
    const double width = screenWidth - 2 * px(sideMargin);
    const double overflow =
        ui.helper.getTextHeight(options.name.text, look.fontSize, look.font, width) - linesHeight(ui, look, 1);
    if (options.image && overflow > 0)
        list_.insertItem(blankRow(overflow));
}

void StoreView::addTerms(DeliveryPicture terms, std::string text)
{
    const bool isPickup = terms == DeliveryPicture::collect;
    const bool opensPicker = isPickup && scene_.isOneStoreBuild();
    const CheckoutRowParams options{.style = CheckoutRowStyle::delivery_type,
                                    .text = std::move(text),
                                    .delivery_type = terms,
                                    .delivery_options = opensPicker ? pickerChoices : 0,
                                    .text_color = termsColor};
    auto& sample = content.add<CheckoutRow>(ui, options);
    ScrollItemOptions item{.height = opensPicker ? px(pickerRowHeight) : sample.height(),
                           .onRender = [this, options](ScrollRow& row) { row.add<CheckoutRow>(ui, options); }};
    sample.remove();
    if (isPickup)
        item.onTap = [this] { scene_.pickupTouched(); };
    list_.insertItem(std::move(item));
}

void StoreView::addSearchBar(const std::string& storeName)
{
    list_.insertItem(
        {.height = px(searchRowHeight),
         .onRender = [this, prompt = "szukaj w " + storeName](ScrollRow& row) { drawSearchField(row, prompt); },
         .onTap = [this] { scene_.showSearch(); }});
}

void StoreView::drawSearchField(Group& row, const std::string& prompt)
{
    const double width = screenWidth - 2 * px(sideMargin);
    const double inset = px(searchTextInset);
    const TextLook look{ui.fonts.regular, px(searchTextSize), ui.colors.grayDarkExtra};
    row.add<Rect>({.width = width,
                   .height = px(searchFieldHeight),
                   .cornerRadius = px(searchFieldRadius),
                   .fill = searchFieldColor});
    addText(row, {ui.fonts.icons, px(searchGlyphSize), look.color},
            {.text = ui.fonts.icon.search, .x = (inset - width) / 2});
    addText(row, look,
            {.text = prompt,
             .x = inset - width / 2,
             .width = width - inset - px(sideMargin),
             .height = linesHeight(ui, look, 1),
             .anchorX = 0});
}

void StoreView::addSections(const MenuSections& sections)
{
    for (const MenuSection& section : sections) {
        addHeader(section);
        for (const ProductPtr& product : section.products)
            addProductItem(product);
    }
}

void StoreView::addCategories(const MenuSections& categories)
{
    addSections(categories);

    std::vector<CategoryStripItem> chips;
    for (const ScrollItem* header : list_.getItemsByTag(categoryTag))
        chips.push_back(
            {.title = categories[chips.size()].name, .object_id = header->id, .reference_y_pos = header->y});
    top_.setCategories(std::move(chips));
}

void StoreView::addHeader(const MenuSection& section)
{
    const bool isDescribed = !section.description.empty();
    const Color color = section.highlight ? ui.colors.primary : ui.colors.blackLite;
    const RowOptions options{.config = {.style = RowStyle::settings, .height = px(headerHeight), .color = transparent},
                             .title = {.isActive = true,
                                       .text = section.name,
                                       .font = ui.fonts.bold,
                                       .fontSize = px(headerTitleSize),
                                       .color = color},
                             .description = {.isActive = isDescribed,
                                             .text = section.description,
                                             .font = ui.fonts.regular,
                                             .fontSize = px(headerDescriptionSize),
                                             .color = color},
                             .arrow = {.isActive = false},
                             .line = {.isActive = false}};
    list_.insertItem({.id = section.objectId,
                      .tag = section.objectId.empty() ? "" : categoryTag,
                      .height = px(isDescribed ? describedHeaderHeight : headerHeight),
                      .isCategory = true,
                      .onRender = [this, options](ScrollRow& row) { ui.newRow(row, options); }});
}

void StoreView::addProductItem(const ProductPtr& product)
{
    StoreProductRow::Options row = menuRowOptions(ui, *product, scene_.canOrder() && isOrderable(*product));
    row.add.touchCallback = [this, product] { scene_.add(product); };

    ScrollItemOptions item = menuItem(app, *product, std::move(row));
    item.onTap = [this, product] { scene_.productTouched(product); };
    list_.insertItem(std::move(item));
}

void StoreView::updateScroll()
{
    list_.updateScrollSize();

    // The position outlives the rows, and this menu may be shorter than the one that it was reached in.
    const ScrollItem& last = *list_.getItemAt(list_.getNumRows());
    const double lowest = std::min(0.0, footY() - px(footHeight) / 2 - (screenHeight + last.height) / 2 - last.y);
    if (list_.getPosition().y < lowest)
        list_.scrollToPosition({.y = lowest, .time = 0ms});
    top_.followList(list_.getPosition().y);
}

bool StoreView::hasProductRows() const
{
    return !list_.getItemsByTag("product").empty();
}

void StoreView::updateCounters()
{
    refreshCounters(list_);
}

void StoreView::scrollTo(const std::string& objectId)
{
    if (const ScrollItem* row = list_.getItem(objectId))
        list_.scrollToIndex(row->index);
}

} // namespace fuvo
