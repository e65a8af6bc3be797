#pragma once

#include "app/scenes/password_reset/password_reset_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Asks the backend to send a password-reset message, then returns to the login screen.
class PasswordResetScene : public Scene {
public:
    using Scene::Scene;

    void passwordReset(const std::string& email);

private:
    PasswordResetView view_{*this};
};

} // namespace fuvo
