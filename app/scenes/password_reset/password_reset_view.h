/*
 * Declares the reset form; the scene is forward-declared because its own header includes this one.
 */
#pragma once

#include "app/screen/form_page.h"

namespace fuvo {

class PasswordResetScene;

class PasswordResetView : public FormPage {
public:
    explicit PasswordResetView(PasswordResetScene& scene);
};

} // namespace fuvo
