#pragma once

#include "app/data/records/product.h"
#include "app/screen/page.h"

namespace fuvo {

class GridScene;

class GridView : public Page {
public:
    GridView(GridScene& scene, const std::string& title);

    /// Replaces the tiles, and keeps the scroll position as far as they reach.
    void showProducts(const ProductList& products);

private:
    GridScene& scene_;
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
