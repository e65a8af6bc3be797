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
    overlay.callbacks<RewardCallbacks>().refreshParentScene = untilLeft.guard([this] { load(); });
}

void RewardsRedeemedScene::load()
{
    view_.showLoader();
    app.api.get(requests::getUserRewards, untilLeft,
                {.tag = requestTag,
                 .onSuccess = [this](const RewardRedeemedList& records) { show(records); },
                 .onError =
                     [this] {
                         view_.hideLoader();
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
