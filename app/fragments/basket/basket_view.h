/*
 * Shows the basket for `BasketFragment`, which owns this view, fills it before opening it and
 * hears from it when a unit is removed or the checkout is chosen.
 */
#pragma once

#include <functional>

#include "app/misc/basket_item.h"
#include "app/screen/view.h"

namespace fuvo {

class BasketFragment;

/// The basket's sheet. It starts below the screen.
class BasketSheetView : public View {
public:
    explicit BasketSheetView(BasketFragment& fragment);

    void addOrderItems(const BasketItems& lines);
    void removeAllItems();

    void open();
    void close(std::function<void()> onDone);

private:
    ui_framework::ScrollView& drawSheet();

    BasketFragment& fragment_;
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
