#pragma once

#include "app/misc/collaborators.h"
#include "app/services/product_options.h"

namespace fuvo {

class Basket;

/// Asks, on a sheet that only its own buttons close, for one group's options, and adds the chosen ones to the product's
/// latest row. Nothing is added once `owner` has ended.
void showOptionSheet(ui_framework::Ui& ui, const app_framework::Strings& strings, Basket& basket, platform::Owner owner,
                     const Product& product, const OptionGroup& group);

} // namespace fuvo
