#pragma once

#include <functional>
#include <string>

#include "app/ui/component.h"
#include "ui_framework/widgets_fwd.h"

namespace fuvo {

struct OrderSummary {
    struct Kind {
        std::string title;
        DeliveryType codename = DeliveryType::delivery;
    };

    Kind deliveryType;
    std::string phone_number;
    std::string payment_type;
};

/// The last look at an order, which confirms by itself after a countdown. Removing it, as the back key does, cancels.
class OrderSummaryPopup : public Component {
public:
    /// Puts it into the overlay layer, until `owner` ends at the latest. `onConfirm` is called once at most.
    static void create(ui_framework::Ui& ui, platform::Owner owner, const OrderSummary& summary,
                       std::function<void()> onConfirm);

    OrderSummaryPopup(platform::Placement placement, ui_framework::Ui& toolkit, const OrderSummary& summary,
                      std::function<void()> onConfirm);

private:
    void drawDimLayer();
    void drawRows(ui_framework::StackPanel& stack, const OrderSummary& summary);
    void drawButtons(ui_framework::StackPanel& stack);
    void fadeOutAndConfirm();
    void confirm();

    std::function<void()> onConfirm_;
};

} // namespace fuvo
