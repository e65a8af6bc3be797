#pragma once

#include "app/scenes/basket/basket_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The basket's products as menu rows, from which more can be added. Only a banner leads here.
class BasketScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;
    void onShow() override;

    void add(const BasketItem& line);
    void onRowTouch(const BasketItem& line, bool isOnPicture);

private:
    [[nodiscard]] BasketItems getProducts() const;
    void showProductPage(const BasketItem& line);

    BasketView view_{*this};
};

} // namespace fuvo
