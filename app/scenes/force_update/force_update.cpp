/*
 * Carries out the choices of the update page: opening the app's store page, going on into the app,
 * or quitting on Android's back button.
 */
#include "app/scenes/force_update/force_update.h"

#include "app/data/screen_params/start.h"
#include "platform/services/system.h"

namespace fuvo {

void ForceUpdateScene::update()
{
    app.platform.system.showStorePage(
        {.androidAppPackageName = config.androidAppPackageName, .iOSAppId = config.iOSAppId});
}

void ForceUpdateScene::continueToApp()
{
    app.goBack({.params = SplashParams{.ignor_config = true}});
}

void ForceUpdateScene::onAndroidBackButtonPressed()
{
    app.platform.system.quit();
}

std::string ForceUpdateScene::description() const
{
    // Runs while view_ is being initialised, so it must rely only on what the base class has
    // already set up. An empty description gives way to the app's own text.
    const std::string given = params<ForceUpdateParams>().data.description;
    return given.empty() ? app.strings.getKey("message_update_required_desc") : given;
}

} // namespace fuvo
