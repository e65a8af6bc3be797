#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "platform/core/lifetime.h"

namespace app_framework {

class ModuleContainer;

/// `update` alone comes from the app, not the system: what the scene shows may be out of date.
enum class SystemEvent { start, suspend, resume, exit, onOrientationChange, update };

/// The deciding half of a scene or fragment. Its container owns it, and the director calls the operations below.
class Controller {
public:
    using Operation = std::function<std::any(const std::any& params)>;

    explicit Controller(ModuleContainer& container);
    virtual ~Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    /// The container's: it ends right after `onDestroy`.
    const platform::Lifetime& lifetime;

    /// Before a scene's transition starts; after a fragment's backdrop is in place.
    virtual void onCreate() {}
    /// Scenes only: once, when the transition has ended.
    virtual void onShow() {}
    virtual void onDestroy() {}

    /// Scenes only, like the next two. A scene that does not answer one gets a warning in the log.
    virtual void onSystemEvent(SystemEvent event);
    virtual void onAndroidBackButtonPressed();
    virtual void onHardwareButtonPressed(const std::string& key);

    /// Fragments only: a tap on the backdrop.
    virtual void onTouchSafe() {}
    /// Fragments only: the back key or `removeOverlay` asks it to go. It is removed at once unless this is overridden.
    virtual void close();

    /// One of the operations above or one that was offered; empty for any other name.
    [[nodiscard]] Operation findOperation(const std::string& name);

protected:
    /// Lets `runFunction` reach an action by name.
    void offer(std::string name, Operation operation);

private:
    void warnUnanswered() const;

    ModuleContainer& container_;
    std::map<std::string, Operation> offered_;
};

} // namespace app_framework
