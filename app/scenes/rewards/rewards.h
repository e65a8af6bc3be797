#pragma once

#include "app/scenes/rewards/rewards_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The customer's loyalty points and the catalogue of rewards. Without a loyalty card it goes back by itself.
class RewardsScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;

    void onRowTouch(const RewardPtr& reward);
    void openRedeemed();

private:
    void readCard();
    /// After a redeem that failed in the overlay, which has read the card again.
    void rereadRewards();
    void receivePoints(std::optional<double> points);
    void loadLists();
    void loadRewards();
    void showRewards(const RewardList& rewards);
    void draw();
    void showFailure();

    double points_ = 0;
    RewardList rewards_;
    platform::Lifetime rereading_; ///< Holds input while the rewards are read again.
    RewardsView view_{*this};
};

} // namespace fuvo
