/*
 * Builds the basket's sheet and slides it in and out. All parts hang on `content`, which rests one
 * screen height down and moves to 0, so they are placed as if the sheet were already open. Touches
 * go to the fragment, which changes the basket, then empties the list and fills it again.
 */
#include "app/fragments/basket/basket_view.h"

#include "app/fragments/basket/basket.h"
#include "app/ui/store_product_row.h"
#include "app/ui/wide_button.h"
#include "ui_framework/libs/scroll_view/scroll_view.h"
#include "ui_framework/ui/navbar.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr double sheetRadius = 8;
// On a screen 800 high at scale 1 the sheet is 785 high with its centre at 430. It spans 37.5 to
// 822.5, which leaves its lower round corners out of sight.
constexpr double sheetShortfall = 15;
constexpr double sheetDrop = 30;
constexpr double listMargin = 100; ///< Above it and below it.
constexpr double listBottomPadding = 50;
constexpr double rowSpacing = 8;
constexpr double buttonRise = 100;
constexpr auto slideTime = 300ms;

// Variants and options are lines of their own in the basket; the category alone tells them from
// products.
StoreProductRow::Style styleOf(const BasketItem& line)
{
    const bool isOption =
        line.categoryObjectId == product_tags::variant || line.categoryObjectId == product_tags::option;
    return isOption ? StoreProductRow::Style::basketVariant : StoreProductRow::Style::basket;
}

} // namespace

// `list_` is a reference and must be bound in the initializer list, so `drawSheet` runs before it
// exists and may use only the base class and `fragment_`.
BasketSheetView::BasketSheetView(BasketFragment& fragment) : View(fragment), fragment_(fragment), list_(drawSheet())
{
    addWideButton(ui, content, "PRZEJDŹ DO KASY", [&fragment] {
        fragment.goToCheckout();
    }).setY(screenHeight - px(buttonRise));
    content.setY(screenHeight);
}

ScrollView& BasketSheetView::drawSheet()
{
    auto& sheet = content.add<Rect>({.x = screenWidth / 2,
                                     .y = screenHeight / 2 + px(sheetDrop),
                                     .width = screenWidth,
                                     .height = screenHeight - px(sheetShortfall),
                                     .cornerRadius = px(sheetRadius),
                                     .fill = config.app.home.background_color});
    sheet.swallowTouches();

    const ButtonOptions closeButton{
        .config = {.style = ButtonStyle::icon, .touchCallback = [this] { screen.backTouched(); }},
        .icon = {.text = ui.fonts.icon.close}};
    // Unfilled, so that the sheet keeps its round corners.
    auto& navbar = ui.newNavbar(content, {.title = text("screen_basket_title"),
                                          .fillColor = transparent,
                                          .buttons = NavbarButtons{.right = {closeButton}}});
    // The bar is placed by its centre: with the sheet's top at 37.5 and a bar 44 high, that is
    // 59.5.
    navbar.setPosition(screenWidth / 2, sheet.boundsInParent().top + navbar.barHeight() / 2);

    // Takes the same path as the close button, so the fragment's flag also covers a pull during
    // the slide.
    const auto closeOnPull = [this](const ScrollEvent& event) {
        if (event.isPullDownRelease())
            screen.backTouched();
    };
    return ui.newScrollView(content, {.top = px(listMargin),
                                      .height = screenHeight - 2 * px(listMargin),
                                      .bottomPadding = px(listBottomPadding),
                                      .horizontalScrollDisabled = true,
                                      .verticalSpacing = px(rowSpacing),
                                      .isBounceEnabled = true,
                                      .listener = closeOnPull});
}

void BasketSheetView::addOrderItems(const BasketItems& lines)
{
    for (const BasketItem& line : lines) {
        // The callback keeps its own copy of `line`, because the fragment's list of lines is a
        // local that is gone by the time of a touch.
        const StoreProductRow::Options options{
            .config = {.style = styleOf(line)},
            .title = {.text = line.name},
            .price = {.text = amountOrNothing(line.price)},
            .remove = {.isActive = true, .touchCallback = [this, line] { fragment_.removeUnit(line); }},
            .counter = {.value = line.quantity, .isActive = true}};
        // The height comes from the style, so it is known before the row is drawn.
        list_.insertItem({.height = StoreProductRow::getSetting(ui, options.config.style).height,
                          .onRender = [this, options](ScrollRow& row) { row.add<StoreProductRow>(ui, options); }});
    }
    list_.updateScrollSize();
}

void BasketSheetView::removeAllItems()
{
    list_.removeAllItems();
}

void BasketSheetView::open()
{
    content.animate({.y = 0, .time = slideTime, .easing = Easing::outCirc});
}

// `onDone` closes the fragment, so it has to wait for the end of the slide; run earlier, it would
// cut the animation short.
void BasketSheetView::close(std::function<void()> onDone)
{
    content.animate({.y = screenHeight, .time = slideTime, .easing = Easing::inCirc, .onComplete = std::move(onDone)});
}

} // namespace fuvo
