// The director's navigation: scenes, history and fragments. What lies around them is in director_input.cpp.

#include "app_framework/engine/director.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "app_framework/debug/printer.h"
#include "app_framework/engine/effects.h"
#include "app_framework/engine/fragment_container.h"
#include "app_framework/engine/scene_container.h"
#include "platform/core/event_loop.h"
#include "platform/display/stage.h"
#include "platform/platform.h"

namespace app_framework {

using namespace std::chrono_literals;

namespace {

constexpr auto retryDelay = 10ms;
// Navigation opens this long after a transition has ended, not inside the callback that ends it.
constexpr auto readinessDelay = 1ms;

// Throws for an empty or unknown name, so callers look the factory up before they change any
// state. The reference points into the map.
template <class Factory>
const Factory& factoryOf(const std::map<std::string, Factory>& factories, const std::string& name)
{
    if (name.empty())
        throw std::invalid_argument("module name is required");
    const auto found = factories.find(name);
    if (found == factories.end())
        throw std::invalid_argument("module '" + name + "' not found");
    return found->second;
}

} // namespace

void Director::mapScene(std::string name, SceneFactory factory)
{
    sceneFactories_.insert_or_assign(std::move(name), std::move(factory));
}

void Director::mapFragment(std::string name, FragmentFactory factory)
{
    fragmentFactories_.insert_or_assign(std::move(name), std::move(factory));
}

bool Director::hasScene(const std::string& name) const
{
    return sceneFactories_.contains(name);
}

std::vector<std::string> Director::sceneNames() const
{
    // The names come out sorted, because the map keeps its keys in order.
    const auto names = std::views::keys(sceneFactories_);
    return {names.begin(), names.end()};
}

bool Director::goTo(const std::string& requestedName, GoToOptions options)
{
    if (!isReady_) {
        retryOnce(requestedName, std::move(options));
        return false;
    }
    // The caller's text may belong to something that the new scene replaces.
    const std::string name = requestedName;
    // An unknown name throws here, while the director is still ready and the old scene untouched.
    const SceneFactory& makeController = factoryOf(sceneFactories_, name);
    active_.scene = name;
    isReady_ = false;
    // Set before blockInput, which reads it to decide whether touches are caught.
    isInTransition_ = true;
    blockInput();
    // What the finger holds on a scene that begins to leave is gone for the customer.
    platform.stage.cancelTouchIn(sceneLayer_);

    SceneContainer* leaving = nullptr;
    // This walk must come before the new scene is added, or it would end that scene's untilLeft_
    // too.
    for (SceneContainer* scene : scenes()) {
        if (scene->isCurrent())
            leaving = scene;
        scene->untilLeft_.end();
    }
    // This moves the params out of the options; the fields read further down are still intact.
    auto& scene = sceneLayer_.add<SceneContainer>(*this, name, std::move(options.params), ++lastUid_);
    scene.attach(makeController(scene));
    if (frameworkConfig.isIos && options.edge_back)
        scene.addEdgeStrip();
    scene.controler()->onCreate();

    // Effect::none, and Effect::back with no scene to uncover, call endTransition before
    // playEffect returns. The scene's onShow then runs before the name enters the history and
    // before the listener hears of it.
    playEffect(options.effect.value_or(Effect::slide),
               {scene, leaving, options.time, frameworkConfig.isIos, [this] { endTransition(); }});
    // A name already listed is neither added twice nor moved to the end.
    if (!options.excludeFromHistory && std::ranges::find(history_, name) == history_.end())
        history_.push_back(name);
    report("goto: ", name);
    return true;
}

void Director::retryOnce(const std::string& name, GoToOptions options)
{
    // While one retry waits, further refused calls are dropped, so the first of them wins.
    if (std::exchange(isRetryPending_, true))
        return;
    platform.loop.after(retryDelay, lifetime, [this, name, options = std::move(options)] {
        goTo(name, options);
        // Cleared only after goTo: if that call is refused again, its own retryOnce still finds
        // the flag set and drops it. Cleared earlier, a long lock would cause a retry every 10 ms.
        isRetryPending_ = false;
    });
}

void Director::endTransition()
{
    // A scene's onShow may start another navigation, which changes the layer.
    const auto bottomUp = scenes();
    for (SceneContainer* scene : bottomUp | std::views::reverse) {
        // All scenes but the current one go, not just the one that was animated out.
        if (!scene->isCurrent())
            discard(*scene);
        else if (!std::exchange(scene->was_shown_, true))
            scene->controler()->onShow();
    }
    platform.loop.after(readinessDelay, lifetime, [this] {
        isReady_ = true;
        isInTransition_ = false;
        blockInput();
    });
}

void Director::goBack(GoToOptions options)
{
    if (!isReady_)
        return print("trying to goback too fast");
    if (history_.size() < 2)
        return print("nothing to go back to");

    // A copy, because removeFromHistory erases the entry it comes from. With the history home,
    // list, item, the name is list; removing it leaves home, and goTo appends list again, which
    // gives home, list. Without the removal goTo would find list present and item would stay last.
    const std::string previous = history_[history_.size() - 2];
    options.effect = options.effect.value_or(Effect::back);
    removeFromHistory(previous);
    goTo(previous, std::move(options));
    // The listener hears "goto: " from goTo first and "goBack: " after it.
    report("goBack: ", previous);
}

void Director::removeFromHistory(const std::string& name)
{
    const auto found = std::ranges::find(history_, name);
    history_.erase(found == history_.end() ? history_.begin() : found, history_.end());
}

void Director::clearHistory()
{
    if (history_.size() > 1)
        history_.resize(1);
}

FragmentContainer& Director::loadFragment(const std::string& name, FragmentOptions options)
{
    const FragmentFactory& makeController = factoryOf(fragmentFactories_, name);
    active_.fragment = name;
    print({"module_name", name});

    // It starts under the stage's root, so removeOverlay cannot find it until the caller has
    // passed it to insertOverlay.
    auto& fragment = platform.stage.root().add<FragmentContainer>(*this, name, options);
    fragment.attach(makeController(fragment));
    // The callback keeps its own copy of the tag, since the options end with this call.
    fragment.onRemoved([this, tag = options.tag] { unregisterFragments(tag); });
    if (options.is_safe)
        fragment.addBackdrop(options);
    // The tag is registered only further down, so runFunction cannot reach this fragment by its
    // tag during onCreate.
    fragment.controler()->onCreate();

    for (SceneContainer* scene : scenes()) {
        // A fragment without a tag is not indexed, and so cannot be called by name through the
        // director.
        if (scene->isCurrent() && !options.tag.empty()) {
            scene->fragment_index_.emplace_back(fragment);
            print({"tag added", options.tag});
        }
    }
    report("loadFragment: ", name);
    return fragment;
}

void Director::unregisterFragments(const std::string& tag)
{
    const auto bearsTag = [&tag](const auto& fragment) { return fragment && fragment->tag == tag; };
    for (SceneContainer* scene : scenes()) {
        if (scene->isCurrent() && std::erase_if(scene->fragment_index_, bearsTag) > 0)
            print({"tag removed", tag});
    }
}

std::any Director::runFunction(const std::string& functionName, const RunOptions& options)
{
    if (!options.tag.empty() && options.tag != "scene")
        return runFragmentFunction(functionName, options);

    const auto bottomUp = scenes();
    // The bottom scene answers, which matters during a transition: while a new scene slides in
    // above, that is the leaving one, but Effect::back puts the entering scene at the bottom.
    if (Controller* controller = bottomUp.empty() ? nullptr : bottomUp.front()->controler()) {
        if (const auto operation = controller->findOperation(functionName))
            return operation(options.params);
    }
    print(unansweredWarning);
    return {};
}

std::any Director::runFragmentFunction(const std::string& functionName, const RunOptions& options)
{
    for (const SceneContainer* scene : scenes()) {
        for (const auto& fragment : scene->fragment_index_) {
            if (!scene->isCurrent() || !fragment || fragment->tag != options.tag)
                continue;
            // The first fragment with the tag that knows the function answers; one that does not
            // is logged and the search goes on. Returning straight after the call also matters
            // because the operation may load or remove fragments and so change the index being
            // walked.
            if (const auto operation = fragment->controler()->findOperation(functionName))
                return operation(options.params);
            print({"warrning: function_ not defined", functionName});
        }
    }
    return {};
}

std::vector<SceneContainer*> Director::scenes() const
{
    // A copy, so that callers can discard scenes while they walk it. The cast holds because goTo
    // puts nothing but SceneContainers in this layer.
    std::vector<SceneContainer*> bottomUp;
    for (platform::Node* scene : sceneLayer_.children())
        bottomUp.push_back(static_cast<SceneContainer*>(scene));
    return bottomUp;
}

void Director::addStatusListener(StatusListener listener)
{
    // An empty listener is ignored, so it does not clear the one in place.
    if (listener)
        statusListener_ = std::move(listener);
}

void Director::report(const std::string& action, const std::string& name) const
{
    if (statusListener_)
        statusListener_(action + name, name);
}

} // namespace app_framework
