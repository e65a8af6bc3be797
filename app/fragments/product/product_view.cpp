#include "app/fragments/product/product_view.h"

#include "app/fragments/product/choice_row.h"
#include "app/fragments/product/product.h"
#include "app/fragments/product/product_rows.h"
#include "app/ui/wide_button.h"

#include <algorithm>

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr auto sizesTag = "modifiers";
constexpr auto optionsTag = "options";

constexpr double headingHeight = 42;
constexpr double headingSize = 16;
constexpr double buttonBottomMargin = 50;
constexpr double buttonSpace = 100;

constexpr double unseenAlpha = 0.01; ///< Wholly transparent, the page would let touches through.
constexpr auto fadeInDelay = 100ms;
constexpr auto fadeInTime = 250ms;
constexpr auto fadeOutTime = 300ms;

} // namespace

ProductView::ProductView(ProductFragment& fragment)
    : Page(fragment,
           {.hidesStatusbar = true,
            .navbar = {{.fillColor = transparent, .shadow = false, .lineIsActive = false, .isHitTestable = false}},
            .leaveButton = LeaveButton::close,
            .loader = {.locksInput = true}}),
      fragment_(fragment),
      list_(addList({.isBounceEnabled = true}, {.startsAtTop = true, .pullDownGoesBack = true})),
      button_(addWideButton(ui, bars, "", [&fragment] { fragment.addToBasket(); }))
{
    button_.setY(screenHeight - px(buttonBottomMargin) - button_.background().height() / 2);
    button_.setVisible(false);
}

void ProductView::addProduct(const Product& product)
{
    for (ScrollItemOptions& row : productRows(ui, product, barsHeight()))
        list_.insertItem(std::move(row));
    list_.updateScrollSize();
}

void ProductView::addSizes(const std::vector<ProductModifier>& sizes)
{
    if (sizes.empty())
        return;

    addCategory("rodzaj", ui.colors.blackLite);
    for (std::size_t position = 0; const ProductModifier& size : sizes) {
        const auto state = [this, position, price = amountOrNothing(size.price)] {
            return ChoiceRow::State{fragment_.choice().size() == position, priceText(price)};
        };
        auto item = ChoiceRow::item(
            ui, {.kind = ChoiceRow::Kind::size, .name = size.name, .isAvailable = size.is_active}, state);
        item.tag = sizesTag;
        item.onTap = [this, position] { fragment_.chooseSize(position); };
        list_.insertItem(std::move(item));
        ++position;
    }
    list_.updateScrollSize();
}

void ProductView::addOptionGroups(const OptionGroups& groups)
{
    for (std::size_t position = 0; const OptionGroup& group : groups) {
        addCategory(group.name, group.rule.minimum > 0 ? ui.colors.red : ui.colors.blackLite);
        for (const OptionItem& option : group.items) {
            const auto state = [&choice = fragment_.choice(), position, option] {
                return ChoiceRow::State{choice.isChosen(position, option), "+" + priceText(choice.optionPrice(option))};
            };
            auto item = ChoiceRow::item(ui, {.kind = ChoiceRow::Kind::option, .name = option.name}, state);
            item.id = group.object_id;
            item.tag = optionsTag;
            item.onTap = [this, position, option] { fragment_.toggleOption(position, option); };
            list_.insertItem(std::move(item));
        }
        ++position;
    }
    list_.updateScrollSize();
}

void ProductView::addCategory(const std::string& name, Color color)
{
    const auto draw = [this, title = ui.string_util.upper(name), color](ScrollRow& row) {
        StringUtil::trim(addText(row, {ui.fonts.semi_bold, px(headingSize), color}, {.text = title}),
                         screenWidth - px(headingSize));
    };
    list_.insertItem({.height = px(headingHeight), .isCategory = true, .onRender = draw});
}

void ProductView::addTextRow(const std::string& text)
{
    list_.insertItem(textRow(ui, text));
}

void ProductView::addButtonSpace()
{
    list_.insertItem(blankRow(px(buttonSpace)));
}

void ProductView::fillMissingScrollSpace()
{
    double rowsHeight = 0;
    for (int index = 1; const ScrollItem* item = list_.getItemAt(index); ++index)
        rowsHeight += item->height;
    list_.insertItem(blankRow(screenWidth / 2 + std::max(0.0, screenHeight - rowsHeight)));
    list_.updateScrollSize();
}

void ProductView::highLightModifier()
{
    refresh(list_.getItemsByTag(sizesTag));
}

void ProductView::highLightOptions(const OptionGroup& group)
{
    refresh(list_.getItems(group.object_id));
}

void ProductView::updateOptionsPrice()
{
    refresh(list_.getItemsByTag(optionsTag));
}

std::string ProductView::addLabel(double amount)
{
    return "DODAJ DO KOSZYKA | " + priceText(amount);
}

void ProductView::showAddToBasketButtion(double amount)
{
    showButton(addLabel(amount), true);
}

void ProductView::setBasketButtonInactive(std::string label)
{
    showButton(std::move(label), false);
}

void ProductView::scroll()
{
    list_.scrollToPosition({.y = -screenWidth / 2});
}

void ProductView::scrollTo(const OptionGroup& group)
{
    // Centring a row of the upper half would pull the list past its top.
    const ScrollItem& first = *list_.getItem(group.object_id);
    if (first.y > 0)
        list_.scrollToIndex(first.index);
    else
        list_.scrollTo(ScrollEdge::top);
}

void ProductView::fadeIn(std::function<void()> onDone)
{
    fragment_.container.setAlpha(unseenAlpha);
    fragment_.container.animate(
        {.alpha = 1, .time = fadeInTime, .delay = fadeInDelay, .onComplete = std::move(onDone)});
}

void ProductView::fadeOut(std::function<void()> onDone)
{
    fragment_.container.animate(
        {.y = screenHeight / 2, .alpha = 0, .time = fadeOutTime, .onComplete = std::move(onDone)});
}

void ProductView::refresh(const std::vector<ScrollItem*>& items)
{
    for (const ScrollItem* item : items)
        list_.refreshItem(item->index);
}

void ProductView::showButton(std::string label, bool isActive)
{
    button_.label()->setText(std::move(label));
    button_.isActive(isActive);
    button_.setVisible(true);
}

} // namespace fuvo
