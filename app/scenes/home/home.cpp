#include "app/scenes/home/home.h"

#include <utility>

#include "platform/services/system.h"

namespace fuvo {

namespace {

struct HomeMemory : FeedMemory {};

} // namespace

HomeScene::HomeScene(App& application, app_framework::SceneContainer& scene)
    : FeedScene(application, scene,
                {.memory = application.remembered<HomeMemory>(),
                 .stores = {.availability_tag = "home"},
                 .noStoresText = "Przykro nam \nnie jesteśmy dostępni\nw twojej okolicy.",
                 .look = {.listTag = "home"}})
{
}

void HomeScene::onAndroidBackButtonPressed()
{
    app.platform.system.quit();
}

void HomeScene::openSceneOf(Promote banner)
{
    // Some scenes take a `goTo` for where to lead next, and would lead back to themselves.
    const std::string scene = std::exchange(banner.goTo, {});
    if (scene == "category") {
        forgetAnswersOf(firstSection);
        app.goTo(scene);
    } else {
        app.goTo(scene, {.params = std::move(banner)});
    }
}

} // namespace fuvo
