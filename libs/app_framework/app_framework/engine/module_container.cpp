/*
 * Sets up the data shared by scenes and fragments and ties the controller's `onDestroy` to the
 * group's removal.
 */
#include "app_framework/engine/module_container.h"

namespace app_framework {

ModuleContainer::ModuleContainer(platform::Placement placement, Director& owner, std::string name,
                                 std::any moduleParams)
    : Group(placement), director(owner), moduleName(std::move(name)), params(std::move(moduleParams))
{
}

void ModuleContainer::attach(std::unique_ptr<Controller> controller)
{
    controler_ = std::move(controller);
    // Hooked up only here, so a removal before `attach` never reaches a null controller.
    onRemoved([this] { controler_->onDestroy(); });
}

} // namespace app_framework
