/*
 * Gives controllers their default answers and turns an operation's name into something callable.
 * The director looks operations up by name and passes the parameters as std::any; the built-in
 * entries unpack them and call the virtual method. Unless overridden, system events and keys end
 * in a warning printed through the director, and closing removes the container.
 */
#include "app_framework/engine/controller.h"

#include "app_framework/debug/printer.h"
#include "app_framework/engine/director.h"
#include "app_framework/engine/module_container.h"

namespace app_framework {

Controller::Controller(ModuleContainer& container) : lifetime(container.lifetime), container_(container) {}

void Controller::onSystemEvent(SystemEvent)
{
    warnUnanswered();
}

void Controller::onAndroidBackButtonPressed()
{
    warnUnanswered();
}

void Controller::onHardwareButtonPressed(const std::string&)
{
    warnUnanswered();
}

void Controller::close()
{
    container_.remove();
}

Controller::Operation Controller::findOperation(const std::string& name)
{
    // The event and key entries need exactly a SystemEvent or a std::string; with any other type
    // std::any_cast throws.
    static const std::map<std::string, void (*)(Controller&, const std::any&)> builtIn{
        {"onCreate", [](Controller& self, const std::any&) { self.onCreate(); }},
        {"onShow", [](Controller& self, const std::any&) { self.onShow(); }},
        {"onDestroy", [](Controller& self, const std::any&) { self.onDestroy(); }},
        {"onTouchSafe", [](Controller& self, const std::any&) { self.onTouchSafe(); }},
        {"onAndroidBackButtonPressed", [](Controller& self, const std::any&) { self.onAndroidBackButtonPressed(); }},
        {"onSystemEvent",
         [](Controller& self, const std::any& event) { self.onSystemEvent(std::any_cast<SystemEvent>(event)); }},
        {"onHardwareButtonPressed",
         [](Controller& self, const std::any& key) { self.onHardwareButtonPressed(std::any_cast<std::string>(key)); }},
    };

    // An offered operation wins over a built-in one of the same name, but only for calls by name:
    // the director's direct calls to onCreate and onShow still reach the virtual methods.
    if (const auto found = offered_.find(name); found != offered_.end())
        return found->second;
    const auto found = builtIn.find(name);
    if (found == builtIn.end())
        return {};
    // The result holds a plain pointer to this controller, so it must not be kept beyond it.
    return [this, run = found->second](const std::any& params) {
        run(*this, params);
        return std::any{};
    };
}

void Controller::offer(std::string name, Operation operation)
{
    offered_.insert_or_assign(std::move(name), std::move(operation));
}

void Controller::warnUnanswered() const
{
    container_.director.print(Director::unansweredWarning);
}

} // namespace app_framework
