#pragma once

#include "app/scenes/_refresh/_refresh_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// A blank page that goes back by itself. Going back builds a screen anew, so opening this one reloads its opener.
class RefreshScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override
    {
        after(1s, [this] { app.goBack({.effect = Effect::fade}); });
    }

    void onAndroidBackButtonPressed() override {}

private:
    RefreshView view_{*this};
};

} // namespace fuvo
