#pragma once

#include "app/screen/page.h"

namespace fuvo {

class PasswordResetScene;

class PasswordResetView : public Page {
public:
    explicit PasswordResetView(PasswordResetScene& scene);
};

} // namespace fuvo
