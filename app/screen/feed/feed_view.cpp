/*
 * Turns the data of a feed into rows of one scrolling list and hands the customer's taps to the
 * scene. Rows are appended, so the order of the `add` calls is the order on the page, and
 * `updateScrollSize` closes a load. A carousel takes two steps: `addCarousel` inserts a row and
 * answers its id, and the tiles are then inserted under that id. Drawing is left to callbacks that
 * may run after the `add` method has returned, so they hold copies of their data and reach the
 * view through `this`.
 */
#include "app/screen/feed/feed_view.h"

#include "app/data/glyphs.h"
#include "app/screen/catalogue_cards.h"
#include "app/screen/feed/feed_scene.h"
#include "app/ui/address_bar.h"
#include "app/ui/banner.h"
#include "app/ui/filter_list_item.h"
#include "app/ui/home_square.h"
#include "app/ui/options_bar.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double roomBelowList = 100;
constexpr double sideMargin = 16;
constexpr double tileSpacing = 12;
constexpr double sectionTitleSize = 26;
constexpr double storePadding = 16;

constexpr double bannerPadding = 32;
constexpr double bannerHeightPerWidth = 0.4;

constexpr Size chipSize{100, 32};
constexpr double chipPadding = 24;

constexpr double backButtonRoom = 52;
constexpr double optionsInset = 32;

constexpr double searchRadius = 32;
constexpr double searchGlyphSize = 28;

// The status bar and the navigation bar get one colour from the configuration, so that they look
// like one surface.
PageOptions pageOptions(const Config& config, bool leadsBack)
{
    const Color color = config.app.home.background_color;
    return {.statusbar = {.color = color},
            .navbar = NavbarOptions{.fillColor = color, .shadow = true, .lineIsActive = true, .isHitTestable = true},
            .leaveButton = leadsBack ? LeaveButton::back : LeaveButton::none,
            .loader = {.tag = "home_loader", .locksInput = true}};
}

// The cases with a reason return it in place of a price and leave the delivery marked as not
// available. The others leave the switch and show the store's delivery price.
StoreItem::Delivery deliveryOf(const FeedStore& entry)
{
    switch (entry.delivery) {
    case DeliveryStatus::not_available:
        return {.text = "dostawa niedostępna"};
    case DeliveryStatus::too_far:
        return {.text = "jesteś za daleko"};
    case DeliveryStatus::address_missing:
        return {.text = "podaj swój adres"};
    case DeliveryStatus::error:
    case DeliveryStatus::ok:
        break;
    }
    return {.text = compactPrice(entry.store->deliveryInformation.price), .isAvailable = true};
}

} // namespace

// The base is complete before the members are set, which is why `addList` can be called among the
// initialisers. The bar can be filled because `pageOptions` asks for one.
FeedView::FeedView(FeedScene& scene, const FeedLook& look)
    : Page(scene, pageOptions(scene.config, look.leadsBack)),
      scene_(scene),
      showsWaitingTimes_(look.showsWaitingTimes),
      list_(addList({.tag = look.listTag, .bottomPadding = px(roomBelowList)},
                    {.startsAtTop = true, .swipeGoesBack = look.leadsBack}))
{
    fillNavbar(look.leadsBack);
    addSearchButton();
}

// The options bar has to come first, since its left edge bounds the address bar. On a screen 360
// wide with unscaled sizes and a back button, the left bound is -180 + 52 = -128. If the options
// begin at 100, the address bar is 228 wide with its middle at -14. Without a back button the left
// bound moves out to -168.
void FeedView::fillNavbar(bool hasBackButton)
{
    const auto& options = navbar->add<OptionsBar>(app, {.x = screenWidth / 2 - px(optionsInset)});
    const double left = -screenWidth / 2 + px(hasBackButton ? backButtonRoom : tileSpacing);
    const double right = options.boundsInParent().left;
    navbar->add<AddressBar>(app, {.width = right - left, .x = (left + right) / 2});
}

void FeedView::addSearchButton()
{
    // Margin and radius together, as the position is that of the button's centre: 16 + 32 = 48
    // from the right edge leaves 16 free beside it. The bottom inset is taken off as well, to
    // clear what the system keeps there.
    const double inset = px(sideMargin + searchRadius);
    ui.newButton(bars, {.config = {.style = ButtonStyle::floating,
                                   .x = screenWidth - inset,
                                   .y = screenHeight - inset - ui.screen.getBottomInset(),
                                   .radius = px(searchRadius),
                                   .color = ui.colors.white,
                                   .touchCallback = [this] { scene_.search(); }},
                        .icon = {.text = glyphs::search, .fontSize = px(searchGlyphSize), .color = ui.colors.accent}});
}

void FeedView::removeAllItems()
{
    list_.removeAllItems(true);
}

void FeedView::addSpace()
{
    // Draws nothing and only pushes the following rows out from under the bars, so it has to be
    // the first row of a load.
    list_.insertItem({.height = barsHeight(), .onRender = [](ScrollRow&) {}});
}

void FeedView::addCategory(FeedTitle::Options title, std::function<void()> onTap)
{
    // Measured from the same options that the callback draws; a change to one must reach the
    // other, or the heading won't fit its row.
    list_.insertItem({.height = FeedTitle::rowHeight(ui, title),
                      .isCategory = true,
                      .onRender = [this, title](ScrollRow& row) { row.add<FeedTitle>(ui, title); },
                      .onTap = std::move(onTap)});
}

void FeedView::addSectionTitle(std::string title)
{
    addCategory({.title = std::move(title), .fontSize = px(sectionTitleSize)});
}

void FeedView::addNoStores(std::string message)
{
    addCategory({.title = std::move(message), .icon = glyphs::sadFace});
}

std::string FeedView::addCarousel(double height, double spacing)
{
    // Named by its position, since two curated lists may bear the same tag.
    std::string id = std::to_string(list_.getNumRows() + 1);
    list_.insertItem({.id = id, .height = height, .isList = true, .spacing = spacing});
    return id;
}

void FeedView::addBannerList(const std::vector<FeedBanner>& banners)
{
    // Leaves before the carousel is made, or an empty row would remain.
    if (banners.empty())
        return;
    const double height = Banner::getSetting(ui).height + px(bannerPadding);
    const std::string carousel = addCarousel(height, 0);
    for (const FeedBanner& shown : banners) {
        // Each tile keeps its own copy of the banner, as the caller's vector may be gone when it
        // is drawn or tapped. The tap passes on the banner with the name and picture filled in
        // from its store.
        list_.insertListItem(carousel, {.width = screenWidth,
                                        .height = height,
                                        .onRender = [this, shown](ScrollRow& tile) { drawBanner(tile, shown); },
                                        .onTap = [this, banner = shown.banner] { scene_.openBanner(banner); }});
    }
}

void FeedView::drawBanner(Group& tile, const FeedBanner& shown)
{
    const Promote& banner = shown.banner;
    // The picture's height follows the screen's width: 360 wide gives 144. Both texts are handed
    // over even when they are not to be seen; the banner's `misc` flags decide that.
    tile.add<Banner>(ui, {.config = {.width = screenWidth, .shadow = false},
                          .image = {.remote = RemotePicture::of(banner.imageSmallUrlAdmin),
                                    .placeholder = placeholders::banner,
                                    .width = screenWidth,
                                    .height = roundHalfUp(screenWidth * bannerHeightPerWidth),
                                    .radius = 0},
                          .title = {.text = banner.name, .isActive = banner.misc.title},
                          .description = {.text = banner.description, .isActive = banner.misc.description},
                          .overlay = {.isActive = shown.isShaded}});
}

void FeedView::addFiltersList(const std::vector<CategoryChip>& chips, const std::string& chosen)
{
    // The row is higher than its chips: 32 + 24 = 56 before scaling, which leaves 24 over.
    const std::string carousel = addCarousel(px(chipSize.height + chipPadding), px(tileSpacing));
    // Shared by the cuisines and the closing chip, so that all have one size and shape. Half the
    // height as radius makes the ends round.
    const auto addChip = [&](const std::string& title, bool isActive, std::function<void()> onTap) {
        const double width = px(chipSize.width);
        const double height = px(chipSize.height);
        const FilterListItem::Options chip{.config = {.width = width, .isActive = isActive},
                                           .title = {title},
                                           .background = {.width = width, .height = height, .radius = height / 2}};
        list_.insertListItem(carousel,
                             {.width = width,
                              .height = height,
                              .focus = isActive,
                              .onRender = [this, chip](ScrollRow& tile) { tile.add<FilterListItem>(ui, chip); },
                              .onTap = std::move(onTap)});
    };

    // The tag is copied into the callback, because `chips` belongs to the caller. A `chosen` that
    // matches no tag leaves every chip inactive.
    for (const CategoryChip& chip : chips)
        addChip(chip.title, chip.tag == chosen, [this, tag = chip.tag] { scene_.chooseCuisine(tag); });
    // Stands for no cuisine, so it is never active.
    addChip("więcej", false, [this] { openAllfilters(); });
}

void FeedView::openAllfilters()
{
    // A choice made here goes to `filterCallback` as a whole chip, whereas a chip in the row
    // passes only its tag to `chooseCuisine`.
    FiltersBar::open(ui, app.services.categories, scene_.untilLeft,
                     [this](const CategoryChip& choice) { scene_.filterCallback(choice); });
}

void FeedView::addFavorites(const std::vector<FavoriteStoreEntry>& favorites)
{
    if (favorites.empty())
        return;
    addCategory({.title = text("category_favorite"), .icon = glyphs::heart});
    // One setting serves as width and height, which keeps the tiles square and the row exactly as
    // high as they are.
    const double side = HomeSquare::getSetting(ui).height;
    const std::string carousel = addCarousel(side, px(tileSpacing));
    for (const FavoriteStoreEntry& favorite : favorites) {
        const HomeSquare::Options logo{
            .image = {.remote = {favorite.imageUrl, favorite.objectId + "_logo"}, .placeholder = placeholders::item}};
        list_.insertListItem(carousel, {.width = side,
                                        .height = side,
                                        .onRender = [this, logo](ScrollRow& tile) { tile.add<HomeSquare>(ui, logo); },
                                        .onTap = [this, favorite] { scene_.openFavorite(favorite); }});
    }
}

// Has no test for an empty wall, since `buildWalls` makes none without products. The heading's tap
// keeps a copy of the whole wall for the scene to open. Only a list that targets a wall brings its
// own icon colour; for others, or when the lookup finds none, the option stays empty and the
// heading uses its default.
void FeedView::addWall(const Wall& wall)
{
    const List& list = wall.list;
    addCategory(
        {.title = list.name,
         .color = ui.colors.accent,
         .icon = list.icon,
         .iconColor = list.targetType == ListTarget::wall ? ui.colors.find(list.style.icon_color) : std::nullopt,
         .is_more = true},
        [this, wall] { scene_.openWall(wall); });

    const WallItem::Setting size = WallItem::getSetting(ui);
    const std::string carousel = addCarousel(size.height, px(tileSpacing));
    for (const ProductPtr& product : wall.products) {
        // Worked out now and not when the tile is drawn, so the tile shows the stores' state as it
        // was when the wall was added.
        const WallItem::Options item = productTile(*product, app.stores);
        list_.insertListItem(carousel, {.width = size.width,
                                        .height = size.height,
                                        .onRender = [this, item](ScrollRow& tile) { tile.add<WallItem>(ui, item); },
                                        .onTap = [this, product] { scene_.openProduct(*product); }});
    }
}

void FeedView::addStoreGroups(const StoreGroups& groups)
{
    // What can be ordered for delivery comes first and closed stores last; a group without stores
    // gets no heading either.
    addStores({.title = "Otwarte", .icon = glyphs::sun}, groups.open);
    addStores({.title = "otwarte | tylko odbiór", .icon = glyphs::sun}, groups.pickupOnly);
    addStores({.title = "Zamknięte", .icon = glyphs::walker}, groups.closed);
}

void FeedView::addStores(FeedTitle::Options title, const FeedStores& stores)
{
    // Tested before the heading is added, or it would stand over nothing.
    if (stores.empty())
        return;
    addCategory(std::move(title));
    const double height = StoreItem::getSetting(ui).height + px(storePadding);
    for (const FeedStore& entry : stores) {
        list_.insertItem({.height = height,
                          .onRender = [this, entry](ScrollRow& row) { drawStore(row, entry); },
                          .onTap = [this, store = entry.store] { scene_.openStore(*store); }});
    }
}

void FeedView::drawStore(Group& row, const FeedStore& entry)
{
    const Store& store = *entry.store;
    // Built anew at each drawing, so the card and the waiting time follow the store's present
    // data, while the open and delivery state is that of the entry copied when the row was added.
    // Delivery and tags are set after `storeCard`, and so replace whatever it gave them.
    StoreItem::Options card = storeCard(store, app.stores);
    card.delivery = deliveryOf(entry);
    card.tags = store.category;
    // Stores that are closed or can't deliver get no waiting time, even in a feed that shows them.
    if (showsWaitingTimes_ && entry.deliversNow())
        card.delivery_waiting_time = WaitingTime::getInfo(store, DeliveryType::delivery, true);
    row.add<StoreItem>(ui, card);
}

void FeedView::updateScrollSize()
{
    // The size has to be renewed first, as the position is then checked against it.
    list_.updateScrollSize();
    list_.keepWithinItems();
}

void FeedView::scrollToTop()
{
    list_.scrollTo(ScrollEdge::top, {.time = {}});
}

} // namespace fuvo
