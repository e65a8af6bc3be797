#pragma once

#include "app/scenes/my_account/my_account_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The account menu. A device account is offered registration and login; an e-mail account, logout.
class MyAccountScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override { view_.addItems(entries()); }

    [[nodiscard]] bool isDeviceAccount() const { return app.temp_data.get(temp::temporaryUsername); }
    void loginTouched() { app.goTo("login"); }
    void logout();

private:
    [[nodiscard]] std::vector<AccountMenuEntry> entries();
    void offerContact();

    MyAccountView view_{*this};
};

} // namespace fuvo
