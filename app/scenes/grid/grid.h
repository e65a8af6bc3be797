#pragma once

#include "app/scenes/grid/grid_view.h"
#include "app/scenes/grid/wall_choice.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The products of the wall that the grid showed last. A grid built again shows them until an answer replaces them,
/// and keeps them when its read fails.
struct ShownWall {
    WallChoice wall;
    ProductList products;
};

/// All current products of one of a feed's walls, in two columns.
class GridScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;

    void onRowTouch(const Product& product);

private:
    [[nodiscard]] WallChoice rememberWall();
    void show(ProductList products);

    const WallChoice wall_ = rememberWall();
    ShownWall& shown_ = app.remembered<ShownWall>();
    bool isShowing_ = false;
    GridView view_{*this, wall_.name};
};

} // namespace fuvo
