#pragma once

#include "app/screen/screen.h"
#include "app_framework/engine/scene_container.h"

namespace fuvo {

/// The controller of a whole-screen scene: it decides, and its view, a member, draws. It is built anew at every visit;
/// what it keeps between visits lives in `app.remembered`.
class Scene : public Screen {
public:
    Scene(App& application, app_framework::SceneContainer& scene);

    app_framework::SceneContainer& container;

    /// Goes back, unless the scene has been left already.
    void backTouched() override;
    void onAndroidBackButtonPressed() override { backTouched(); }
    /// The app came back to the foreground.
    virtual void onResume() {}

    void onSystemEvent(app_framework::SystemEvent event) override;

protected:
    /// Cancels the requests with this tag when the scene is left. By `onDestroy` they may be the next visit's.
    void cancelWhenLeft(std::string requestTag);
};

} // namespace fuvo
