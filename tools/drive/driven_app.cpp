#include "tools/drive/driven_app.h"

#include "app/app.h"

namespace fuvo {

DrivenApp::DrivenApp(platform::HeadlessHost& host, Config settings)
    : host_(host), running_(host.platform(), std::move(settings))
{
    // The payment page lies above the checkout's lock.
    driver().setInputFreeCheck([this] { return running_.isInputFree() || running_.app().online_payments.isOpen(); });
    host_.announce(platform::ApplicationEvent::start);
}

DrivenApp::~DrivenApp()
{
    host_.announce(platform::ApplicationEvent::exit);
    driver().setInputFreeCheck([] { return true; });
}

void DrivenApp::expectScene(std::string_view name)
{
    const auto isThere = [&] { return running_.currentScene() == name; };
    try {
        driver().waitUntil("the scene " + std::string{name}, isThere);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("on the scene " + running_.currentScene() + ": " + error.what());
    }
    // A key or a drag would be lost on a scene that is still sliding in or loading. One that stays locked is there all
    // the same, so this wait cannot fail.
    driver().waitAWhileFor([&] { return running_.isInputFree() || !isThere(); });
}

} // namespace fuvo
