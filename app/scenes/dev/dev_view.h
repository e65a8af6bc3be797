/*
 * A page with a light status bar and a title, and no content.
 */
#pragma once

#include "app/screen/page.h"

namespace fuvo {

class DevView : public Page {
public:
    explicit DevView(Screen& scene)
        : Page(scene, {.statusbar = lightStatusbar(scene), .navbar = {{.title = "Dev info"}}})
    {
    }
};

} // namespace fuvo
