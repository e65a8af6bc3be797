#pragma once

#include <memory>
#include <vector>

#include "app_framework/config.h"
#include "app_framework/engine/controller.h"
#include "app_framework/engine/options.h"
#include "platform/core/handle.h"
#include "platform/core/lifetime.h"
#include "ui_framework/overlays.h"

namespace platform {
class Group;
class Node;
struct KeyEvent;
struct Platform;
} // namespace platform

namespace app_framework {

class FragmentContainer;
class Printer;
class SceneContainer;

/// Shows one scene at a time, with overlays above it, and decides when touches, keys and navigation are refused.
/// Going back builds the earlier scene anew.
class Director : public ui_framework::Overlays {
public:
    using SceneFactory = std::function<std::unique_ptr<Controller>(SceneContainer&)>;
    using FragmentFactory = std::function<std::unique_ptr<Controller>(FragmentContainer&)>;
    using StatusListener = std::function<void(const std::string& status, const std::string& name)>;

    struct ActiveModules {
        std::string scene;
        std::string fragment; ///< The last one ever loaded.
    };

    static constexpr std::string_view unansweredWarning = "Warrning: this function_ is not defined in scene";

    Director(platform::Platform& platform, Printer& print, FrameworkConfig config);
    ~Director() override;
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    platform::Platform& platform;
    Printer& print;
    const FrameworkConfig frameworkConfig;
    /// As long as the run: the owner of work that must finish after its screen is gone.
    platform::Lifetime lifetime;

    /// A later mapping of a name replaces the earlier.
    void mapScene(std::string name, SceneFactory factory);
    void mapFragment(std::string name, FragmentFactory factory);
    /// Ask before going to a scene that is named by data: an unknown name is a mistake.
    [[nodiscard]] bool hasScene(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> sceneNames() const;

    /// False while a transition runs or a lock holds; one refused call at a time is tried once more 10 ms later.
    bool goTo(const std::string& name, GoToOptions options = {});
    /// Goes to the second-to-last name of the history. A refused call is dropped.
    void goBack(GoToOptions options = {});

    /// Forgets the name and all after it; everything when it is not listed.
    void removeFromHistory(const std::string& name = {});
    /// Keeps the first entry only.
    void clearHistory();
    [[nodiscard]] const std::vector<std::string>& history() const { return history_; }
    [[nodiscard]] ActiveModules getActiveModuleName() const { return active_; }

    /// Builds a fragment, for the caller to hand to `insertOverlay`.
    FragmentContainer& loadFragment(const std::string& name, FragmentOptions options = {});
    /// Calls an operation of the bottom-most scene, or of a tagged fragment, by its name.
    std::any runFunction(const std::string& functionName, const RunOptions& options = {});

    /// Overlays lie above all scenes, and navigation leaves them alone.
    void insertOverlay(platform::Node& overlay) override;
    /// Closes all overlays, those with the tag, or else the top one.
    void removeOverlay(const std::string& tag = {}, bool all = false);
    void insertDebug(platform::Node& object);

    /// Blocks touches, the back key and navigation. It is not counted: one release frees any number of locks. A lock
    /// taken during a transition stops blocking navigation when that ends. A release during a transition leaves input
    /// blocked until the transition ends.
    void lockUi(bool locked);
    /// Locks in the same way, and lets go by itself when `holder` ends with no `lockUi` call since.
    void lockUiWhile(const platform::Owner& holder);
    [[nodiscard]] bool isInputFree() const;

    /// Hears "goto: ", "goBack: " and "loadFragment: " with the name. A later listener replaces the earlier.
    void addStatusListener(StatusListener listener);
    /// Hears application events after the scene has.
    void setOnSystemEventCallback(std::function<void(SystemEvent)> callback);

private:
    void retryOnce(const std::string& name, GoToOptions options);
    /// Input is free only while no transition runs and no lock holds.
    void blockInput();
    void endTransition();
    void discard(SceneContainer& scene);
    void report(const std::string& action, const std::string& name) const;
    [[nodiscard]] std::vector<SceneContainer*> scenes() const;
    std::any runFragmentFunction(const std::string& functionName, const RunOptions& options);
    void unregisterFragments(const std::string& tag);

    void listenToPlatform();
    bool onKey(const platform::KeyEvent& event);
    void onRemoteKey(const platform::KeyEvent& event);

    platform::Group& discardLayer_;
    platform::Group& sceneLayer_;
    platform::Group& overlayLayer_;
    platform::Group& debugLayer_;
    platform::Node& blocker_;

    std::map<std::string, SceneFactory> sceneFactories_;
    std::map<std::string, FragmentFactory> fragmentFactories_;
    std::vector<std::string> history_;
    ActiveModules active_;
    int lastUid_ = 0;
    bool isReady_ = true;
    bool isLocked_ = false;
    bool isInTransition_ = false;
    bool isRetryPending_ = false;
    StatusListener statusListener_;
    std::function<void(SystemEvent)> systemEventCallback_;
    platform::Handle lockRelease_;
    platform::Handle discarding_;
    platform::Handle keyRepeat_;
};

} // namespace app_framework
