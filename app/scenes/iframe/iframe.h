#pragma once

#include "app/data/records/feed.h"
#include "app/data/screen_params/feeds.h"
#include "app/scenes/iframe/iframe_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// One web page inside the app. Only a banner leads here.
class IframeScene : public Scene {
public:
    using Scene::Scene;

private:
    [[nodiscard]] std::string url() const
    {
        const auto* banner = findParams<Promote>();
        return banner ? banner->url : params<IframeParams>().url;
    }

    IframeView view_{*this, url()};
};

} // namespace fuvo
