#pragma once

#include "app/screen/feed/feed_scene.h"

namespace fuvo {

/// The feed of the section that the customer chose last. It leads back to the sections, whatever opened it.
class CategoryScene : public FeedScene {
public:
    CategoryScene(App& application, app_framework::SceneContainer& scene);

    void backTouched() override;

private:
    void openSceneOf(Promote banner) override;
};

} // namespace fuvo
