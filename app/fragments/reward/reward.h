#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/data/screen_params/loyalty.h"
#include "app/fragments/reward/reward_rules.h"
#include "app/fragments/reward/reward_view.h"
#include "app/screen/fragment.h"

namespace ui_framework {
struct AlertButton;
}

namespace fuvo {

struct Refusal;

/// One reward, over the current screen. One of the catalogue is redeemed here for points; a redeemed one is activated
/// and handed over as a code, a file or a link.
class RewardFragment : public Fragment {
public:
    RewardFragment(App& application, app_framework::FragmentContainer& fragment);

    void onCreate() override;
    void backTouched() override;

    /// Does what the button stands for at the moment.
    void act();
    void onRowTouch(const std::string& url);

private:
    [[nodiscard]] RewardAction action() const;
    [[nodiscard]] File photo() const;
    void updateButton();

    void notEnoughPoints();
    void redeemReward();
    void confirmRedemption();
    void sendRedemption(std::function<void(const Refusal&)> onError, std::function<void()> onAbandoned);
    /// Made when the customer first confirms this reward, and kept until a redeem of it is answered as done.
    [[nodiscard]] std::string redemptionId();
    /// What a redeem that took effect leads to. It works also once the overlay has gone.
    [[nodiscard]] std::function<void()> redeemed();
    void redemptionFailed(const Refusal& refusal);
    void pointsReread(const std::optional<LoyaltyCardState>& card);
    void refreshOpener();

    void useReward();
    void sendUse();
    void readUse();
    void useFailed();
    void useSucceeded();
    void rewardInfo();
    void offerForms();
    void handOver(RedemptionForm form);

    void tell(std::string title, std::string description);
    /// The question goes with the overlay, since its answers act on it.
    void ask(std::string title, std::string description, std::vector<ui_framework::AlertButton> buttons);
    [[nodiscard]] ui_framework::AlertButton howToButton();

    const RewardParams params_;
    const Reward& reward_;
    double points_;
    bool isPaidFor_ = false;
    bool isClosing_ = false;
    RewardView view_{*this};
};

} // namespace fuvo
