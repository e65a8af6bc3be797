#pragma once

#include "app/data/records/remote_config.h"
#include "app/scenes/splash/splash_view.h"
#include "app/screen/scene.h"

namespace platform {
struct PushIds;
}

namespace fuvo {

/// The first screen of every start. While it shows the brand it reads the remote configuration, waits for the push
/// ids and logs in, one after the other, and then opens the first screen that fits.
class SplashScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;
    void onResume() override;
    void onAndroidBackButtonPressed() override;

private:
    void startChecks();
    void checkConfiguration();
    void follow(const RemoteConfig& remote);
    [[nodiscard]] bool isOutdated(const MinimumAppVersion& minimum) const;
    void waitForPushIds();
    void storePushIds(const platform::PushIds& ids);
    void logIn();
    void openFirstScreen();

    /// Owns whatever the checks are waiting for, so that renewing it leaves one road only.
    platform::Lifetime waiting_;
    SplashView view_{*this};
};

} // namespace fuvo
