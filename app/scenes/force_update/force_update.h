#pragma once

#include "app/scenes/force_update/force_update_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Asks for a newer version of the app, and still lets the customer go on with this one.
class ForceUpdateScene : public Scene {
public:
    using Scene::Scene;

    void update();
    void continueToApp();
    void onAndroidBackButtonPressed() override;

private:
    [[nodiscard]] std::string description() const;

    ForceUpdateView view_{*this, description()};
};

} // namespace fuvo
