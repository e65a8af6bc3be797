#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/misc/basket_item.h"
#include "app/misc/collaborators.h"
#include "platform/display/group.h"

namespace fuvo {

/// The wide button at the foot of a store's page. `Basket::newStatusUi` makes one that follows the basket.
class BasketStrip : public platform::Group {
public:
    BasketStrip(platform::Placement placement, ui_framework::Ui& ui, std::function<void()> onTap);

    /// Slides up to its origin, or down and out of sight.
    void updateState(std::string label, bool isShown);

private:
    ui_framework::Ui& ui_;
    ui_framework::Button& button_;
};

/// What the strip says of these rows.
[[nodiscard]] std::string basketLabel(const BasketItems& items, const app_framework::Strings& strings,
                                      std::string_view currency);

} // namespace fuvo
