#include "app/start_up/screen_registry.h"

#include "app/app.h"

namespace fuvo {

void registerScreens(App&) {}

} // namespace fuvo
