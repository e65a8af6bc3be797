/*
 * Swaps fragments inside one group. Each new one is loaded hidden and inserted first; `swapIn`
 * then removes the other children and reveals it, either at once or from a timer.
 */
#include "app_framework/masters/fragment_switcher.h"

#include "app_framework/engine/director.h"
#include "platform/display/stage.h"

namespace app_framework {

using namespace platform;

void FragmentSwitcher::showAtOnce(const std::string& fragmentName, std::any params)
{
    swapIn(loadHidden(fragmentName, std::move(params)));
}

void FragmentSwitcher::switchTo(const std::string& fragmentName, std::any params, Milliseconds delay,
                                std::function<void()> onSwapped)
{
    const Ref<FragmentContainer> next = loadHidden(fragmentName, std::move(params));
    isSwitching_ = true;
    stage().loop().after(delay, lifetime, [this, next, onSwapped = std::move(onSwapped)] {
        swapIn(next);
        // Removing the old fragment runs its controller's `onDestroy`, which may take this group
        // down too.
        if (!isRemoved())
            onSwapped();
        isSwitching_ = false;
    });
}

FragmentContainer& FragmentSwitcher::loadHidden(const std::string& fragmentName, std::any params)
{
    FragmentContainer& fragment = director_.loadFragment(fragmentName, {.params = std::move(params)});
    fragment.setVisible(false);
    // It waits in here, so that it goes with a master that is removed before the swap.
    insert(fragment);
    return fragment;
}

void FragmentSwitcher::swapIn(const Ref<FragmentContainer>& fragment)
{
    // A copy, because `remove` changes the list of children while the loop runs.
    const std::vector<Node*> topDown(children().rbegin(), children().rend());
    for (Node* child : topDown) {
        if (child != fragment.get())
            child->remove();
    }
    // Empty when the fragment was removed during the delay; the area then stays blank.
    shown_ = fragment;
    if (shown_)
        shown_->setVisible(true);
}

} // namespace app_framework
