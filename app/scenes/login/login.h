#pragma once

#include "app/scenes/login/login_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Signs the customer in to an e-mail account. A login leads on to the section screen even after this one was left;
/// while it runs, another touch of the login button does nothing.
class LoginScene : public Scene {
public:
    using Scene::Scene;

    void login(const std::string& username, const std::string& password);
    void passwordReset() { app.goTo("password_reset"); }

private:
    LoginView view_{*this};
    bool isLoggingIn_ = false;
};

} // namespace fuvo
