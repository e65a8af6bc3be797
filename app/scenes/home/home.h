#pragma once

#include "app/screen/feed/feed_scene.h"

namespace fuvo {

/// The feed of the whole offer, for an app without sections. Nothing lies behind it: the back key quits.
class HomeScene : public FeedScene {
public:
    HomeScene(App& application, app_framework::SceneContainer& scene);

    void onAndroidBackButtonPressed() override;

private:
    void openSceneOf(Promote banner) override;
};

} // namespace fuvo
