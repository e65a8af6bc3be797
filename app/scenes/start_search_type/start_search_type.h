#pragma once

#include "app/data/requests/account.h"
#include "app/scenes/start_search_type/start_search_type_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The welcome screen. START makes sure that the install has an account, if need be an anonymous one of the device.
class StartSearchTypeScene : public Scene {
public:
    using Scene::Scene;

    void onAndroidBackButtonPressed() override;

    void setLocation();
    void loginTouched();

private:
    void registerDeviceAccount();
    void logIn(const LoginQuery& login);
    void goOn();

    StartSearchTypeView view_{*this, app.temp_data.get(temp::temporaryUsername)};
};

} // namespace fuvo
