#pragma once

#include "app/scenes/orders/orders_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The customer's latest orders, grouped by their state. It loads at every visit and resume, and not by itself.
class OrdersScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;
    void onResume() override;
    void backTouched() override;

    void goToOrdersHistory();

private:
    void loadOrders();
    void show(const OrderList& orders);
    void showOnePrompt();

    OrdersView view_{*this};
};

} // namespace fuvo
