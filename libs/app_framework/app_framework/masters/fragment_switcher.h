#pragma once

#include <functional>

#include "app_framework/engine/fragment_container.h"

namespace app_framework {

/// The operations with which a screen may treat a master as it treats a fragment.
struct MasterControler {
    std::function<void()> onCreate = [] {};
    std::function<void()> onShow = [] {};
    std::function<void()> onDestroy = [] {};
};

/// A master's content area: it shows one fragment at a time.
class FragmentSwitcher : public platform::Group {
public:
    FragmentSwitcher(platform::Placement placement, Director& director) : Group(placement), director_(director) {}

    [[nodiscard]] platform::Ref<FragmentContainer> shown() const { return shown_; }
    [[nodiscard]] bool isSwitching() const { return isSwitching_; }

    void showAtOnce(const std::string& fragmentName, std::any params);

    /// Loads the fragment hidden and swaps it in after `delay`. `onSwapped` is the last step of the switch, so
    /// `isSwitching` still holds while it runs.
    void switchTo(const std::string& fragmentName, std::any params, platform::Milliseconds delay,
                  std::function<void()> onSwapped);

private:
    FragmentContainer& loadHidden(const std::string& fragmentName, std::any params);
    void swapIn(const platform::Ref<FragmentContainer>& fragment);

    Director& director_;
    platform::Ref<FragmentContainer> shown_;
    bool isSwitching_ = false;
};

} // namespace app_framework
