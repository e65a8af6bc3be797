/*
 * Fills a two-column scrolling list with product tiles and passes a touch on a tile to the scene.
 * The constructor sets up an empty list; showProducts() may then be called again for each new set
 * of products. Tiles are drawn by a callback per row, so the products must outlive the call.
 */
#include "app/scenes/grid/grid_view.h"

#include "app/scenes/grid/grid.h"
#include "app/screen/catalogue_cards.h"

namespace fuvo {

using namespace ui_framework;

namespace {

constexpr double sideMargin = 8;
constexpr double topMargin = 8;
constexpr double bottomMargin = 24;
constexpr double rowSpacing = 16;
constexpr double pictureMargins = 12;
constexpr double textsHeight = 42;

} // namespace

GridView::GridView(GridScene& scene, const std::string& title)
    : Page(scene, {.navbar = {{.title = title, .fillColor = scene.config.app.home.background_color}}}),
      scene_(scene),
      list_(addList({.tag = "grid",
                     .left = px(sideMargin),
                     .width = screenWidth - px(2 * sideMargin),
                     .topPadding = px(topMargin),
                     .bottomPadding = px(bottomMargin),
                     .columns = 2,
                     .verticalSpacing = px(rowSpacing)}))
{
}

void GridView::showProducts(const ProductList& products)
{
    list_.removeAllItems(true);
    for (const ProductPtr& product : products) {
        // The shared pointer is captured by value, which keeps the product alive for as long as
        // the row can be drawn.
        const auto draw = [this, product](ScrollRow& row) { row.add<WallItem>(ui, productTile(*product, app.stores)); };
        // Half the screen for the column, less the margins, plus the texts: with px() as one to
        // one, a width of 360 gives 180 - 12 + 42 = 210.
        list_.insertItem({.height = screenWidth / 2 - px(pictureMargins) + px(textsHeight),
                          .onRender = draw,
                          .onTap = [this, product] { scene_.onRowTouch(*product); }});
    }
    list_.updateScrollSize();
    // All walls share one remembered position, which may lie beyond the end of a shorter one.
    list_.keepWithinItems();
}

} // namespace fuvo
