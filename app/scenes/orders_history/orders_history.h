#pragma once

#include "app/scenes/orders_history/orders_history_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The customer's finished orders, newest first.
class OrdersHistoryScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;

private:
    OrdersHistoryView view_{*this};
};

} // namespace fuvo
