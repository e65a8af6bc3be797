/*
 * Builds a fragment's group and the backdrop that can sit under it. Closing and backdrop taps are
 * handed to the controller, so one must be attached before either happens. `addBackdrop` is
 * separate from the constructor and arms the backdrop as its last step.
 */
#include "app_framework/engine/fragment_container.h"

#include "app_framework/debug/printer.h"
#include "app_framework/engine/director.h"
#include "app_framework/engine/scene_container.h"
#include "platform/display/stage.h"

namespace app_framework {

using namespace platform;

FragmentContainer::FragmentContainer(Placement placement, Director& owner, std::string name,
                                     const FragmentOptions& options)
    : ModuleContainer(placement, owner, std::move(name), options.params)
{
    tag = options.tag;
    if (director.frameworkConfig.isAndroid && director.frameworkConfig.isTv)
        focusCursor.emplace();
}

void FragmentContainer::close()
{
    controler()->close();
}

// Climbs through nested fragments until one lies directly in a scene, whose bars are then summed.
// Another kind of parent, such as a `FragmentSwitcher`, ends the climb with the warning and 0.
double FragmentContainer::getUiHeight() const
{
    if (const auto* scene = dynamic_cast<const SceneContainer*>(parent()))
        return scene->getUiHeight();
    if (const auto* fragment = dynamic_cast<const FragmentContainer*>(parent()))
        return fragment->getUiHeight();
    director.print("Warrning no UI data available");
    return 0;
}

void FragmentContainer::addBackdrop(const FragmentOptions& options)
{
    auto& backdrop = options.is_safe_fit ? add<Rect>({.width = width(), .height = height()})
                                         : add<Rect>({.x = stage().centerX(),
                                                      .y = stage().centerY(),
                                                      .width = stage().width(),
                                                      .height = stage().height()});
    backdrop.toBack();
    backdrop.setHitTestable(true);
    // Without a colour the backdrop is not drawn, yet it stays hit-testable so that it can still
    // take touches.
    backdrop.setVisible(options.is_safe_background_color.has_value());
    if (options.is_safe_background_color) {
        backdrop.setFill(*options.is_safe_background_color);
        if (const auto fadeTime = options.is_safe_background_transition_duration) {
            backdrop.setAlpha(0);
            backdrop.animate({.alpha = 1, .time = *fadeTime});
        }
    }

    // The flag is looked up at event time, so clearing it later needs no change to the handlers.
    backdrop.onTouch([this](const TouchEvent&) { return save_bg_is_active; });
    backdrop.onTap([this](const TapEvent&) {
        if (!save_bg_is_active)
            return false;
        controler()->onTouchSafe();
        return true;
    });
    backdrop.onWheel([this](const WheelEvent&) { return save_bg_is_active; });
    safeBg = backdrop;
    save_bg_is_active = true;
}

} // namespace app_framework
