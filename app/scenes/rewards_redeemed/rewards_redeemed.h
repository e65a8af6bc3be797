#pragma once

#include "app/scenes/rewards_redeemed/rewards_redeemed_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// The rewards that the customer has bought, used ones included. A tap opens one for activation.
class RewardsRedeemedScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;

    void onRowTouch(const RewardRedeemedPtr& redeemed);

private:
    /// The rows stay when it fails.
    void load(bool tellsFailure = true);
    void show(const RewardRedeemedList& records);

    RewardsRedeemedView view_{*this};
};

} // namespace fuvo
