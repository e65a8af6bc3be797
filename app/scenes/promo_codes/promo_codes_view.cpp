/*
 * Lays out a scrolling list of codes under a floating button that opens the scene's popup. Each
 * code becomes a row with its name, its promotion and its expiry date. Nothing here clears the old
 * rows while adding, so the scene calls removeAllItems before addItems.
 */
#include "app/scenes/promo_codes/promo_codes_view.h"

#include "app/scenes/promo_codes/promo_codes.h"
#include "app/screen/entry_row.h"
#include "ui_framework/ui/button.h"

namespace fuvo {

using namespace ui_framework;

namespace {

constexpr double rowSpacing = 8;
constexpr double buttonInset = 48; ///< From the screen's edges to its centre.

} // namespace

// The list's bottom padding is twice the button's inset. The button's centre lies one inset above
// the edge, so the last row can be scrolled clear of it.
PromoCodesView::PromoCodesView(PromoCodesScene& scene)
    : Page(scene, {.navbar = {{.title = "Aktywne promocje"}}}),
      scene_(scene),
      list_(addList({.bottomPadding = 2 * px(buttonInset), .verticalSpacing = px(rowSpacing)}))
{
    ui.newButton(bars, {.look = Look::android,
                        .config = {.style = ButtonStyle::floating,
                                   .x = screenWidth - px(buttonInset),
                                   .y = screenHeight - px(buttonInset) - ui.screen.getBottomInset(),
                                   .touchCallback = [this] { scene_.redeemPromoCode(); }}});
}

void PromoCodesView::addItems(const PromoCodeList& codes)
{
    for (const PromoCodeRedeemed& code : codes)
        addCode(code);
    if (codes.empty())
        addTitleRow(list_, "Nie masz aktywnych kodów promocyjnych.", {}, false);
    list_.updateScrollSize();
}

void PromoCodesView::addCode(const PromoCodeRedeemed& redeemed)
{
    const PromoCodeDefinition& code = redeemed.parent;
    const ListEntry entry{.title = ui.string_util.upper(code.code) + " | " + code.name,
                          .description = PromoCodes::getPromoString(code) +
                                         "\nważne do: " + app.temp_helper.timestampToString(redeemed.expirationDate)};
    // Stays empty for a code that leads to no store. Otherwise it holds a copy of the definition,
    // because code is a reference into the list given to addItems.
    std::function<void()> onTap;
    if (PromoCodesScene::leadsToStore(code))
        onTap = [this, code] { scene_.onRowTouch(code); };
    list_.insertItem(entryRow(ui, entry, std::move(onTap)));
}

} // namespace fuvo
