/*
 * A page with one scroll list for the news rows or a title row, which leaves the handling of taps
 * to its scene.
 */
#pragma once

#include "app/data/records/feed.h"
#include "app/screen/page.h"

namespace fuvo {

class NewsScene;

class NewsView : public Page {
public:
    explicit NewsView(NewsScene& scene);

    void addItems(const NewsList& list);
    void addCategory(std::string title) { addTitleRow(list_, std::move(title), {}, false); }
    void removeAllItems() { list_.removeAllItems(); }

private:
    NewsScene& scene_;
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
