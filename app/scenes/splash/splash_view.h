#pragma once

#include <functional>
#include <string>

#include "app/screen/page.h"

namespace fuvo {

class SplashView : public Page {
public:
    explicit SplashView(Screen& scene);

    /// The snack bar stays over the next screen, so `onAccept` must not need this one.
    void offerUpdate(const std::string& description, std::function<void()> onAccept);
    void warnOfRefusedPush();

private:
    void drawBrand();
    void drawVersion();
};

} // namespace fuvo
