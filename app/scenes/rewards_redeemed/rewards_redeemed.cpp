#include "app/scenes/rewards_redeemed/rewards_redeemed.h"

#include "app/data/requests/loyalty.h"
#include "app/data/screen_params/loyalty.h"
#include "app_framework/engine/fragment_container.h"

namespace fuvo {

namespace {

constexpr auto requestTag = "getUserRewards";
constexpr auto withdrawnRewardName = "Nagroda";

} // namespace

void RewardsRedeemedScene::onCreate()
{
    cancelWhenLeft(requestTag);
    load();
}

void RewardsRedeemedScene::onRowTouch(const RewardRedeemedPtr& redeemed)
{
    auto& overlay = openFragment("reward", {.params = RewardParams{redeemed->reward, redeemed}});
    // Over the code that the use has just handed over, a failure toast would read as if the use had failed.
    overlay.callbacks<RewardCallbacks>().refreshParentScene = untilLeft.guard([this] { load(false); });
}

void RewardsRedeemedScene::load(bool tellsFailure)
{
    view_.showLoader();
    app.api.get(requests::getUserRewards, untilLeft,
                {.tag = requestTag,
                 .onSuccess = [this](const RewardRedeemedList& records) { show(records); },
                 .onError =
                     [this, tellsFailure] {
                         view_.hideLoader();
                         if (tellsFailure)
                             showFailureToast();
                     },
                 .onAbandoned = [this] { view_.hideLoader(); }});
}

void RewardsRedeemedScene::show(const RewardRedeemedList& records)
{
    // A reward may have been deleted since it was paid for. Its code is still the customer's.
    for (const RewardRedeemedPtr& record : records) {
        if (!record->reward)
            record->reward = std::make_shared<Reward>(Reward{.name = withdrawnRewardName});
    }
    view_.removeAllItems();
    view_.hideLoader();
    view_.addItems(records);
}

} // namespace fuvo
