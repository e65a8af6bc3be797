#pragma once

#include "app/scenes/thank_you/thank_you_view.h"
#include "app/screen/scene.h"

namespace fuvo {

/// Thanks the customer for an order and shows a few rewards. There is no way back from it, only on.
class ThankYouScene : public Scene {
public:
    using Scene::Scene;

    void onCreate() override;
    void backTouched() override {}

    void onBtnClicked();
    void onRowTouch();

private:
    void loadRewards();
    void showRewards(RewardList rewards);

    ThankYouView view_{*this};
};

} // namespace fuvo
