/*
 * Runs a scene's back, resume and cancel steps, the first two only while its container is current.
 */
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

void Scene::cancelWhenLeft(std::string requestTag)
{
    // Fires when untilLeft ends; the lifetime guard covers the captured this.
    platform::Owner{untilLeft}.onEnd(lifetime.guard([this, tag = std::move(requestTag)] { app.api.cancel(tag); }));
}

} // namespace fuvo
