#pragma once

#include "app/scenes/login/login_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Signs the customer in to an e-mail account. A login leads on to the section screen even after this one was left;
/// while it runs, another touch of the login button does nothing. The e-mail typed before asking for a new password is
/// there again on the way back.
class LoginScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;

    void login(const std::string& username, const std::string& password);
    void passwordReset(std::string typedEmail);

private:
    struct Memory {
        std::string email;
    };

    LoginView view_{*this};
    bool isLoggingIn_ = false;
};

} // namespace fuvo
