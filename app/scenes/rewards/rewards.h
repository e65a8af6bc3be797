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
    /// Also when a redeem in the overlay may have spent points.
    void readCard();
    void receivePoints(std::optional<double> points);
    void loadLists();
    void loadRewards();
    void showRewards(const RewardList& rewards);
    void draw();
    void showFailure();

    double points_ = 0;
    RewardList rewards_;
    RewardsView view_{*this};
};

} // namespace fuvo
