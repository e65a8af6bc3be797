#include "app/screen/scene.h"

namespace fuvo {

Scene::Scene(App& application, app_framework::SceneContainer& scene)
    : Screen(application, scene, scene.untilLeft(), scene.sceneGroup, scene.uiGroup), container(scene)
{
}

void Scene::backTouched()
{
    if (container.isCurrent())
        app.goBack();
}

void Scene::onSystemEvent(app_framework::SystemEvent event)
{
    if (event == app_framework::SystemEvent::resume && container.isCurrent())
        onResume();
}

} // namespace fuvo
