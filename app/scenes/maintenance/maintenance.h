#pragma once

#include "app/data/screen_params/start.h"
#include "app/scenes/maintenance/maintenance_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Says that the backend is in maintenance. Its button and the back key return to the splash screen, which asks again.
class MaintenanceScene : public Scene {
public:
    using Scene::Scene;

private:
    MaintenanceView view_{*this, params<MaintenanceParams>().maintenance_info};
};

} // namespace fuvo
