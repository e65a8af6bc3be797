/*
 * Declares the page that shows the maintenance text it is given.
 */
#pragma once

#include "app/screen/page.h"

namespace fuvo {

class MaintenanceView : public Page {
public:
    MaintenanceView(Screen& scene, const std::string& info);
};

} // namespace fuvo
