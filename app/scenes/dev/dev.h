#pragma once

#include "app/scenes/dev/dev_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// An empty page for developers. No control of the app leads here.
class DevScene : public Scene {
public:
    using Scene::Scene;

private:
    DevView view_{*this};
};

} // namespace fuvo
