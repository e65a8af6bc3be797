#pragma once

#include <functional>

#include "app/ui/menu_row.h"
#include "ui_framework/libs/scroll_view/scroll_item.h"

// How a product gets from a list of menu rows into the basket.

namespace ui_framework {
class ScrollView;
}

namespace fuvo {

class App;
class Screen;

/// Whether the store is switched on, verified and open at this moment. No store is neither.
[[nodiscard]] bool takesOrders(const App& app, const StorePtr& store);

/// Opens the product overlay. `onAdded` hears its attempts to add for as long as the screen lives.
void openProduct(Screen& screen, ProductPtr product, const StorePtr& store, std::function<void()> onAdded);

/// What "+" does: adds a unit, or opens the product overlay when there is something to choose.
void addOrChoose(Screen& screen, ProductPtr product, const StorePtr& store, std::function<void()> onAdded);

/// A list item, with the product's id, that draws a menu row whose counter is the product's quantity in the basket.
[[nodiscard]] ui_framework::ScrollItemOptions menuItem(App& app, const Product& product, StoreProductRow::Options row);

/// Brings the counters of a list's drawn menu rows up to date.
void refreshCounters(ui_framework::ScrollView& list);

} // namespace fuvo
