#pragma once

#include "app/scenes/news/news_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The backend's news, newest first. Only a banner leads here.
class NewsScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;

    void onRowTouch(const News& news) { openInBrowser(news.url); }

private:
    void show(const NewsList& news);

    NewsView view_{*this};
};

} // namespace fuvo
