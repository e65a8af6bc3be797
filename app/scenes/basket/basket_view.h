/*
 * Declares the page that lists basket lines and reports touches on them to its scene.
 */
#pragma once

#include "app/misc/basket_item.h"
#include "app/screen/page.h"

namespace fuvo {

class BasketScene;

class BasketView : public Page {
public:
    explicit BasketView(BasketScene& scene);

    void addOrderItems(const BasketItems& lines);
    void removeAllItems() { list_.removeAllItems(); }
    void updateCounters();

private:
    void reportTap(const ui_framework::RowTouchEvent& event);

    BasketScene& scene_;
    // Comes from the page's `addList`; only a reference is held here.
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
