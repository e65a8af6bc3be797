/*
 * Shows a full-page notice with the logo, the text received from the scene and a button to try
 * again. The bar has no leave button, so the notice's own button takes that part by calling
 * backTouched() on the scene, which must outlive the page.
 */
#include "app/scenes/maintenance/maintenance_view.h"

#include "app/screen/screen.h"
#include "ui_framework/ui/no_data.h"

namespace fuvo {

using namespace ui_framework;

MaintenanceView::MaintenanceView(Screen& scene, const std::string& info)
    : Page(scene, {.color = platform::white, .navbar = NavbarOptions{}, .leaveButton = LeaveButton::none})
{
    addNotice({.image = {.fileName = config.app.logo_filename, .color = ui.config.primaryColor},
               .title = {.text = "Przerwa techniczna"},
               .description = {.text = info},
               .button = {{.config = ButtonConfig{.style = ButtonStyle::raisedFill,
                                                  .touchCallback = [&scene] { scene.backTouched(); }},
                           .label = ButtonLabel{.text = "spróbuj ponownie"}}}});
}

} // namespace fuvo
