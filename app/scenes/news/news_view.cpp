/*
 * Turns news records into rows of a scroll list and sends a tap on one back to the scene.
 */
#include "app/scenes/news/news_view.h"

#include "app/scenes/news/news.h"
#include "app/ui/news_row.h"

namespace fuvo {

namespace {

constexpr double rowSpacing = 16;

} // namespace

NewsView::NewsView(NewsScene& scene)
    : Page(scene, {.navbar = {{.title = "Co u nas?"}}}),
      scene_(scene),
      list_(addList({.verticalSpacing = px(rowSpacing)}))
{
}

void NewsView::addItems(const NewsList& list)
{
    for (const News& news : list) {
        const NewsRow::Options options{
            .image = RemotePicture::of(news.image), .title = {news.title}, .description = {news.description}};
        // Both lambdas hold copies, because they can run after the loop's `news` reference is
        // gone.
        list_.insertItem({.height = NewsRow::getSetting(ui).height,
                          .onRender = [this, options](ui_framework::ScrollRow& row) { row.add<NewsRow>(ui, options); },
                          .onTap = [this, news] { scene_.onRowTouch(news); }});
    }
    // Once is enough, after the last row is in.
    list_.updateScrollSize();
}

} // namespace fuvo
