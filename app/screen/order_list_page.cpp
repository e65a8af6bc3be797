/*
 * Builds a scrolling list of order cards: each row draws its card through a callback, and a tap
 * passes the row's order to the order screen.
 */
#include "app/screen/order_list_page.h"

#include "app/data/screen_params/orders.h"
#include "app/screen/screen.h"

namespace fuvo {
namespace {

constexpr double cardSpacing = 8;

} // namespace

OrderListPage::OrderListPage(Screen& owner, std::string title, LoaderUse loader, ListUse use)
    : Page(owner, {.navbar = {{.title = std::move(title)}}, .loader = std::move(loader)}),
      list(addList({.topPadding = px(cardSpacing),
                    .bottomPadding = px(cardSpacing) + ui.screen.getBottomInset(),
                    .verticalSpacing = px(cardSpacing)},
                   use))
{
}

void OrderListPage::addCard(OrderPtr order, double height, std::function<OrderRow::Options()> makeCard)
{
    const auto draw = [this, makeCard = std::move(makeCard)](ui_framework::ScrollRow& row) {
        OrderRow::Options card = makeCard();
        // The row's own content height replaces whatever makeCard set, so a height given in the
        // card's options has no effect here.
        card.config.height = row.contentHeight;
        row.add<OrderRow>(ui, card);
    };
    const auto open = [this, order = std::move(order)] { app.goTo("order", {.params = OrderParams{order}}); };
    list.insertItem({.height = height, .onRender = draw, .onTap = open});
}

} // namespace fuvo
