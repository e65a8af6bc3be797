/*
 * Lays out the update page as one notice over the app's background picture. The button in the
 * notice and the one in the navigation bar both call the scene, which does the actual work.
 */
#include "app/scenes/force_update/force_update_view.h"

#include "app/data/glyphs.h"
#include "app/scenes/force_update/force_update.h"
#include "ui_framework/ui/no_data.h"

namespace fuvo {

using namespace ui_framework;

namespace {

// Evaluated before the Page base exists, so it takes what it needs from the scene and not from the
// page's members.
PageOptions pageOf(ForceUpdateScene& scene)
{
    // The callback holds the scene by reference, which works because the scene owns this view.
    const ButtonOptions skip{
        .config = {.style = ButtonStyle::flat, .touchCallback = [&scene] { scene.continueToApp(); }},
        .label = {.text = "przejdź do aplikacji", .color = platform::white}};
    return {.picture = scene.config.app.background_filename,
            .statusbar = {.mode = StatusbarMode::lite},
            .hidesStatusbar = true,
            .navbar = {{.title = "", .shadow = false, .lineIsActive = false, .buttons = {{.right = {skip}}}}},
            .leaveButton = LeaveButton::none};
}

} // namespace

// The description arrives ready from the scene, while the title and the button's label are looked
// up here.
ForceUpdateView::ForceUpdateView(ForceUpdateScene& scene, const std::string& description) : Page(scene, pageOf(scene))
{
    addNotice({.image = {.isActive = false},
               .icon = {{.text = glyphs::bulb, .color = ui.colors.white}},
               .title = {.text = text("message_update_required_title"), .color = ui.colors.white},
               .description = {.text = description, .color = ui.colors.white},
               .button = {{.config = ButtonConfig{.style = ButtonStyle::raisedFill,
                                                  .touchCallback = [&scene] { scene.update(); }},
                           .label = ButtonLabel{.text = text("btn_update")}}}});
}

} // namespace fuvo
