#pragma once

#include <functional>
#include <string>

#include "app/data/records/loyalty.h"
#include "app/screen/detail_page.h"
#include "platform/core/ref.h"
#include "ui_framework/widgets_fwd.h"

namespace fuvo {

class RewardFragment;

/// The reward's page. Its button stays hidden until it is given one of its four faces, which may change later.
class RewardView : public DetailPage {
public:
    explicit RewardView(RewardFragment& fragment);

    /// Without a photo the rows start under the bars.
    void addReward(const Reward& reward, const File& photo);

    /// The button that redeems a reward for points.
    void showAddToBasketButtion(double price);
    void showShortOfPointsButton(double price, double progress);
    /// The button that activates a redeemed reward.
    void showRedeemButton();
    void showUsedButton();

    void showCode(const std::string& code);

    void fadeOut(std::function<void()> onDone) { DetailPage::fadeOut(0, std::move(onDone)); }

private:
    void addSource(const RewardSource& source);
    void showButton(std::string label, platform::Color color, platform::Color ink = platform::white);

    RewardFragment& fragment_;
    platform::Ref<ui_framework::ProgressBar> progress_; ///< Only on the short-of-points face.
};

} // namespace fuvo
