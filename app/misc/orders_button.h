#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/misc/collaborators.h"
#include "app/misc/order_counts.h"
#include "platform/display/group.h"
#include "platform/display/text.h"

namespace fuvo {

/// The header's orders icon under a row of four dots, one for each stage that has an order. `Orders::newStatusUi`
/// makes one that follows the counts.
class OrdersButton : public platform::Group {
public:
    OrdersButton(platform::Placement placement, ui_framework::Ui& ui, std::optional<platform::Color> textColor,
                 std::function<void()> onTap);

    void showCounts(const OrderCounts& counts);

private:
    struct Dot {
        int OrderCounts::*count;
        platform::Text* disc;
        platform::Text* number;
    };

    void addDot(const ui_framework::Ui& ui, int OrderCounts::*count, double x, platform::Color color);

    std::vector<Dot> dots_;
};

} // namespace fuvo
