#pragma once

#include <memory>
#include <optional>

#include "app/scenes/order/order_contact.h"
#include "app/scenes/order/order_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// One order in full, with its messages. It shows the record that it is given and never reads it again: whatever may
/// have changed the order, a sent message or a resume, leads back to the list, which reloads.
class OrderScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;
    void onResume() override { backTouched(); }

private:
    void addStoreRow();
    void addHandOverRows();
    void addScheduledDays();
    void addSums();
    void getProducts();
    void addThread();
    void markStoreMessagesSeen();
    void addButtons();

    const OrderWording words_{app.strings, app.temp_helper};
    OrderPtr order_;
    std::shared_ptr<OrderContact> contact_;
    std::optional<OrderView> view_; ///< None without an order.
};

} // namespace fuvo
