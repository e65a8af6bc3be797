/*
 * Drives the whole app on a simulated phone whose clock moves only as the helpers advance it.
 * Launching builds the app on the device's loop, and every helper that goes through app() first
 * starts it idle when nothing runs. Navigation is dispatched to the same loop and followed by some
 * frames, so the helpers return with the new scene in place. Quitting destroys the app but keeps
 * the device, the backend and the settings for the next launch.
 */
#include "app/tests/support/test_app.h"

#include <algorithm>

#include "app/data/glyphs.h"
#include "app_framework/engine/scene_container.h"
#include "platform/display/text.h"

namespace fuvo {

using app_framework::Effect;

namespace {

/// A little more than a frame, in which the director becomes ready and destroys a scene that was left.
constexpr auto oneFrame = 20ms;
constexpr auto transitionTime = 400ms;

// Throws the loader's own message, so broken example settings fail a test while its fixture is
// being built.
Config exampleSettings()
{
    LoadedConfig loaded = loadConfig(FUVO_EXAMPLE_SETTINGS);
    if (!loaded.config)
        throw std::runtime_error(loaded.error);
    return std::move(*loaded.config);
}

bool holdsLoader(const platform::Node& node)
{
    // An invisible group ends the search for its whole branch, so a loader inside it does not
    // count.
    if (!node.isVisible())
        return false;
    if (const auto* text = dynamic_cast<const platform::Text*>(&node))
        return text->text() == glyphs::loader;
    // A node that is neither a text nor a group gives null here and counts as holding nothing.
    const auto* group = dynamic_cast<const platform::Group*>(&node);
    return group && std::ranges::any_of(group->children(), [](const auto* child) { return holdsLoader(*child); });
}

} // namespace

// The class declares device before phone and backend, which take its driver and its http as they
// are built.
TestApp::TestApp(platform::DeviceKind kind, platform::Environment environment)
    : device(kind, environment), phone(device.driver()), backend(device.http()), settings(exampleSettings())
{
}

TestApp::TestApp(platform::SystemInfo info)
    : device(std::move(info)), phone(device.driver()), backend(device.http()), settings(exampleSettings())
{
}

// Members are destroyed in reverse order, so running_ goes first, while the device it runs on
// still exists.
TestApp::~TestApp() = default;

void TestApp::launch()
{
    if (running_)
        throw std::logic_error("the app is already running");
    crashWatch_.renew();
    // expectsCrash is read when an error arrives, so a test may still set it after the launch.
    device.loop().unhandledErrors.subscribe(crashWatch_, [this](const platform::UnhandledError& error) {
        EXPECT_TRUE(expectsCrash) << "unhandled error: " << error.errorMessage;
        return false;
    });
    device.loop().dispatch([this] { running_.emplace(device.platform(), settings); });
    // With no app the phone counts as free, so the check also holds after quit.
    phone.setInputFreeCheck([this] { return !running_ || running_->isInputFree(); });
}

void TestApp::launchIdle()
{
    // The app must exist once this returns: standIn and open call app(), which would start
    // launchIdle again while running_ is empty.
    launch();
    standIn("idle");
    open("idle");
    app().removeFromHistory();
}

void TestApp::quit()
{
    // The app goes before its device restarts, and running_ is left empty, as launch requires.
    running_.reset();
    device.relaunch();
}

void TestApp::relaunch()
{
    quit();
    launch();
}

App& TestApp::app()
{
    if (!running_)
        launchIdle();
    return running_->app();
}

void TestApp::open(const std::string& scene, std::any params)
{
    App& running = app();
    device.advance(1ms);
    // No navigation starts while a screen still slides in, and the one that does so may lock as it arrives.
    phone.waitUntil("the screen to be in place", [&running] {
        running.lockUi(false);
        return running.isInputFree();
    });
    // The lambda refers to this call's scene and params, so it must have run before open returns.
    device.loop().dispatch([&] { running.goTo(scene, {.params = std::move(params), .effect = Effect::none}); });
    device.advance(2 * oneFrame);
}

void TestApp::openFrom(const std::string& opener, const std::string& scene, std::any params)
{
    standIn(opener);
    open(opener);
    open(scene, std::move(params));
}

app_framework::FragmentContainer& TestApp::openFragment(const std::string& name, app_framework::FragmentOptions options)
{
    auto& fragment = app().loadFragment(name, std::move(options));
    app().insertOverlay(fragment);
    return fragment;
}

void TestApp::knowTheCustomersAddress()
{
    const DeliveryAddress address{.city = "Kraków",
                                  .street = "Długa",
                                  .building_number = "5",
                                  .phone_number = "48600100200",
                                  .latitude = 50.06,
                                  .longitude = 19.94,
                                  .user_name = "Ola"};
    app().temp_data.set(temp::primaryDeliveryAddress, address);
    app().temp_data.set(temp::primaryDeliveryLocation, address.location());
    app().temp_data.set(temp::availabilityTag, "restaurant");
}

void TestApp::standIn(const std::string& scene)
{
    app().mapScene(scene, [this](app_framework::SceneContainer& container) {
        standInParams_ = container.params;
        return std::make_unique<app_framework::Controller>(container);
    });
}

void TestApp::expectScene(const std::string& scene)
{
    phone.waitUntil("the scene " + scene, [&] { return currentScene() == scene; });
    settle();
}

void TestApp::settle()
{
    // Comes to 440 ms: 400 for the transition and two frames of 20 for the director to clean up.
    device.advance(transitionTime + 2 * oneFrame);
}

bool TestApp::showsLoader()
{
    return holdsLoader(device.stage().root());
}

} // namespace fuvo
