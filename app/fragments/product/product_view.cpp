/*
 * Fills the product page's list and sends taps on its rows and button to the fragment. A tap
 * changes the fragment's choice, and the fragment then calls a refresh method here, which makes
 * the affected rows ask for their state again. The view keeps no copy of what is picked. Rows are
 * found again by tag, for all sizes or all options, or by the id of their group.
 */
#include "app/fragments/product/product_view.h"

#include "app/fragments/product/choice_row.h"
#include "app/fragments/product/product.h"
#include "app/fragments/product/product_rows.h"
#include "app/screen/detail_rows.h"
#include "ui_framework/ui/button.h"

namespace fuvo {

using namespace platform;
using namespace ui_framework;

namespace {

constexpr auto sizesTag = "modifiers";
constexpr auto optionsTag = "options";

constexpr double headingHeight = 42;
constexpr double headingSize = 16;
constexpr double buttonSpace = 100;

} // namespace

// The fragment is still being constructed at this point, so this class only stores the reference
// and uses it in later calls.
ProductView::ProductView(ProductFragment& fragment)
    : DetailPage(fragment, [&fragment] { fragment.addToBasket(); }), fragment_(fragment)
{
}

void ProductView::addProduct(const Product& product)
{
    for (ScrollItemOptions& row : productRows(ui, product, barsHeight()))
        list.insertItem(std::move(row));
    // Called once after the whole batch rather than for each row; the other methods that add
    // several rows do the same.
    list.updateScrollSize();
}

void ProductView::addSizes(const std::vector<ProductModifier>& sizes)
{
    // Returns before the heading, so a product without sizes gets no empty category.
    if (sizes.empty())
        return;

    addCategory("rodzaj", ui.colors.blackLite);
    for (std::size_t position = 0; const ProductModifier& size : sizes) {
        // The position is captured by value, since the loop variable moves on before the row is
        // drawn. When no size is chosen the comparison is false for every row.
        const auto state = [this, position, price = amountOrNothing(size.price)] {
            return ChoiceRow::State{fragment_.choice().size() == position, priceText(price)};
        };
        auto item = ChoiceRow::item(
            ui, {.kind = ChoiceRow::Kind::size, .name = size.name, .isAvailable = size.is_active}, state);
        item.tag = sizesTag;
        item.onTap = [this, position] { fragment_.chooseSize(position); };
        list.insertItem(std::move(item));
        ++position;
    }
    list.updateScrollSize();
}

// Expects the groups as the choice holds them: each position captured here is later used as an
// index into the choice.
void ProductView::addOptionGroups(const OptionGroups& groups)
{
    for (std::size_t position = 0; const OptionGroup& group : groups) {
        // A red heading marks a group that asks for at least one option.
        addCategory(group.name, group.rule.minimum > 0 ? ui.colors.red : ui.colors.blackLite);
        for (const OptionItem& option : group.items) {
            // The choice is captured by reference so that a refresh sees the current picks and
            // size. The option is a copy, so the row does not depend on the list passed in.
            const auto state = [&choice = fragment_.choice(), position, option] {
                return ChoiceRow::State{choice.isChosen(position, option), "+" + priceText(choice.optionPrice(option))};
            };
            auto item = ChoiceRow::item(ui, {.kind = ChoiceRow::Kind::option, .name = option.name}, state);
            // The rows of a group share its id, so `getItems` returns them together for a refresh
            // and `getItem` gives one to scroll to.
            item.id = group.object_id;
            item.tag = optionsTag;
            item.onTap = [this, position, option] { fragment_.toggleOption(position, option); };
            list.insertItem(std::move(item));
        }
        ++position;
    }
    list.updateScrollSize();
}

void ProductView::addCategory(const std::string& name, Color color)
{
    const auto draw = [this, title = ui.string_util.upper(name), color](ScrollRow& row) {
        // The title is cut to the screen width less the heading size, so a long group name stays
        // on one line.
        StringUtil::trim(addText(row, {ui.fonts.semi_bold, px(headingSize), color}, {.text = title}),
                         screenWidth - px(headingSize));
    };
    list.insertItem({.height = px(headingHeight), .isCategory = true, .onRender = draw});
}

void ProductView::addTextRow(const std::string& text)
{
    list.insertItem(textRow(ui, text));
}

void ProductView::addButtonSpace()
{
    list.insertItem(blankRow(px(buttonSpace)));
}

void ProductView::highLightModifier()
{
    refresh(list.getItemsByTag(sizesTag));
}

void ProductView::highLightOptions(const OptionGroup& group)
{
    refresh(list.getItems(group.object_id));
}

void ProductView::updateOptionsPrice()
{
    refresh(list.getItemsByTag(optionsTag));
}

// Shared by the active and the inactive button, so the text keeps its form when the options
// arrive.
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
    list.scrollToPosition({.y = -screenWidth / 2});
}

// The group must have a row in the list, since the item found is dereferenced. Groups from the
// choice do, as `offer` drops those without options.
void ProductView::scrollTo(const OptionGroup& group)
{
    // Centring a row of the upper half would pull the list past its top.
    const ScrollItem& first = *list.getItem(group.object_id);
    if (first.y > 0)
        list.scrollToIndex(first.index);
    else
        list.scrollTo(ScrollEdge::top);
}

void ProductView::fadeOut(std::function<void()> onDone)
{
    DetailPage::fadeOut(screenHeight / 2, std::move(onDone));
}

void ProductView::refresh(const std::vector<ScrollItem*>& items)
{
    // The list refreshes by index, so each item found by tag or id is passed on by its current
    // index.
    for (const ScrollItem* item : items)
        list.refreshItem(item->index);
}

void ProductView::showButton(std::string label, bool isActive)
{
    button.label()->setText(std::move(label));
    button.isActive(isActive);
    button.setVisible(true);
}

} // namespace fuvo
