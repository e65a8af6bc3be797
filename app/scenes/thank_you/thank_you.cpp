#include "app/scenes/thank_you/thank_you.h"

#include "app/data/requests/loyalty.h"

namespace fuvo {

namespace {

constexpr auto rewardsTag = "getRewardsThankYou";
constexpr int teaserSize = 6;

} // namespace

void ThankYouScene::onCreate()
{
    cancelWhenLeft(rewardsTag);
    app.services.loyalty_card.getCard(untilLeft, [this](const auto&) { loadRewards(); });
}

void ThankYouScene::onBtnClicked()
{
    // The list takes this screen's place, so that back from the list leads past the order, and back from an order's
    // detail leads to the list.
    app.removeFromHistory("thank_you");
    app.goTo("orders");
}

void ThankYouScene::onRowTouch()
{
    app.goTo("rewards");
}

void ThankYouScene::loadRewards()
{
    const auto onError = [this] {
        view_.hideLoader();
        showFailureToast();
    };
    view_.showLoader();
    app.api.get(requests::getRewards, lifetime,
                {.tag = rewardsTag,
                 .query = {.order = "createAt", .limit = teaserSize},
                 .onSuccess = [this](const RewardList& rewards) { showRewards(rewards); },
                 .onError = onError,
                 .onAbandoned = [this] { view_.hideLoader(); }});
}

void ThankYouScene::showRewards(RewardList rewards)
{
    view_.hideLoader();
    if (rewards.empty())
        return;
    std::erase_if(rewards, [](const RewardPtr& reward) { return reward->state != RewardState::ready; });
    view_.addCategory("Każde twoje odebrane zamówienie to punkty za które możesz odebirać nagrody.");
    view_.addRewardtems(rewards);
}

} // namespace fuvo
