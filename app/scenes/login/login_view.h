#pragma once

#include "app/screen/form_page.h"

namespace fuvo {

class LoginScene;

/// On a short screen the form slides up to stay clear of the keyboard.
class LoginView : public FormPage {
public:
    explicit LoginView(LoginScene& scene);

    void setEmail(std::string email) { email_.setText(std::move(email)); }

private:
    void slideTo(double top);
    void finishEditing();

    platform::Node& logo_ = addLogo();
    ui_framework::Input& email_ = addEmailField();
    ui_framework::Input& password_ = addPasswordField();
};

} // namespace fuvo
