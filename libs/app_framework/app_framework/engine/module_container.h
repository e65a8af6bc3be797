#pragma once

#include <any>
#include <memory>
#include <string>

#include "app_framework/engine/controller.h"
#include "platform/display/group.h"

namespace app_framework {

class Director;

/// The drawn group of a scene or a fragment. It owns the controller, which hears `onDestroy` when it is removed.
class ModuleContainer : public platform::Group {
public:
    Director& director;
    const std::string moduleName;
    const std::any params;

    /// The params when they are a `Params`; null when there are none or they are of another type.
    template <class Params>
    [[nodiscard]] const Params* findParams() const
    {
        return std::any_cast<Params>(&params);
    }

    /// Null only while the controller's constructor runs.
    [[nodiscard]] Controller* controler() const { return controler_.get(); }

protected:
    ModuleContainer(platform::Placement placement, Director& owner, std::string name, std::any moduleParams);

private:
    friend class Director;

    void attach(std::unique_ptr<Controller> controller);

    std::unique_ptr<Controller> controler_;
};

} // namespace app_framework
