#include "app/scenes/grid/grid.h"

#include "app/data/requests/catalogue.h"
#include "app/data/screen_params/store.h"

namespace fuvo {

WallChoice GridScene::rememberWall()
{
    auto& wall = app.remembered<WallChoice>();
    wall.update(params<GridParams>());
    return wall;
}

std::string GridScene::requestTag() const
{
    return "getProductsForWall_" + wall_.tag;
}

void GridScene::onCreate()
{
    const auto fail = [this] {
        app.lockUi(false);
        showFailureToast();
    };
    app.api.get(requests::getProductsForWall, untilLeft,
                {.tag = requestTag(),
                 .query = {.store_object_ids = wall_.storeIds, .product_tags = wall_.tags},
                 .cacheTag = requestTag(),
                 .cacheDuration = 300s,
                 .onSuccess = [this](const ProductList& products) { show(products); },
                 .onError = fail});
}

void GridScene::onDestroy()
{
    app.api.cancel(requestTag());
}

void GridScene::show(ProductList products)
{
    std::erase_if(products, [this](const ProductPtr& product) { return !wall_.isOfCuisine(product->storeObjectId); });
    view_.showProducts(products);
}

void GridScene::onRowTouch(const Product& product)
{
    app.goTo("store",
             {.params = StoreParams{.store_object_id = product.storeObjectId, .product_object_id = product.objectId}});
}

} // namespace fuvo
