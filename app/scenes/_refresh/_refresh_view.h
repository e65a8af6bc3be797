/*
 * Fills a page with the home screen's background colour and adds nothing else.
 */
#pragma once

#include "app/config/config.h"
#include "app/screen/view.h"

namespace fuvo {

class RefreshView : public View {
public:
    explicit RefreshView(Screen& scene) : View(scene) { addBackground(config.app.home.background_color); }
};

} // namespace fuvo
