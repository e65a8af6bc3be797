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

void GridScene::onCreate()
{
    // A list may be tagged like a section, whose feed keeps other products under the request's name and that tag.
    const std::string tag = "grid_getProductsForWall_" + wall_.tag;
    cancelWhenLeft(tag);

    const auto fail = [this] {
        app.lockUi(false);
        showFailureToast();
    };
    app.api.get(requests::getProductsForWall, untilLeft,
                {.tag = tag,
                 .query = {.store_object_ids = wall_.storeIds, .product_tags = wall_.tags},
                 .cacheTag = tag,
                 .cacheDuration = 300s,
                 .onSuccess =
                     [this](const ProductList& products) {
                         shown_ = {.wall = wall_, .products = products};
                         show(products);
                     },
                 .onError = fail});
    // Unless the cache has answered at once, what the grid showed of this wall stays until an answer replaces it.
    if (!isShowing_ && shown_.wall == wall_)
        show(shown_.products);
}

void GridScene::show(ProductList products)
{
    isShowing_ = true;
    std::erase_if(products, [this](const ProductPtr& product) { return !wall_.isOfCuisine(product->storeObjectId); });
    view_.showProducts(products);
}

void GridScene::onRowTouch(const Product& product)
{
    app.goTo("store",
             {.params = StoreParams{.store_object_id = product.storeObjectId, .product_object_id = product.objectId}});
}

} // namespace fuvo
