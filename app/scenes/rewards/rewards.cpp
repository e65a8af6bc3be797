#include "app/scenes/rewards/rewards.h"

#include "app/data/requests/catalogue.h"
#include "app/data/requests/loyalty.h"
#include "app/data/screen_params/loyalty.h"
#include "app/scenes/rewards/reward_groups.h"
#include "app_framework/engine/fragment_container.h"

namespace fuvo {

namespace {

constexpr auto listsTag = "getListsRewards";
constexpr auto rewardsTag = "getRewards";
constexpr int rewardsLimit = 100;
constexpr auto leaveDelay = 500ms;

struct RewardsMemory {
    bool hasLoadedLists = false;
};

} // namespace

void RewardsScene::onCreate()
{
    cancelWhenLeft(listsTag);
    cancelWhenLeft(rewardsTag);
    readCard();
}

void RewardsScene::onRowTouch(const RewardPtr& reward)
{
    auto& overlay = openFragment("reward", {.params = RewardParams{.reward = reward}});
    auto& callbacks = overlay.callbacks<RewardCallbacks>();
    callbacks.refreshParentScene = untilLeft.guard([this] { rereadRewards(); });
    // At once, as no transition is in the way: the tiles offer redeems on points that may be spent.
    callbacks.pointsUnknown = untilLeft.guard([this] { backTouched(); });
}

void RewardsScene::openRedeemed()
{
    app.goTo("rewards_redeemed");
}

void RewardsScene::readCard()
{
    const auto receive = untilLeft.guard([this](std::optional<double> points) { receivePoints(points); });
    app.services.loyalty_card.getCard(app.lifetime, [&app = app, receive](const std::optional<LoyaltyCardState>& card) {
        const std::optional<double> points = card.value_or(LoyaltyCardState{}).points;
        // Without its id, the next load looks the card up or creates one.
        if (!points)
            app.save_data.unset(saved::fuvoLoyaltyCardObjectId);
        receive(points);
    });
}

void RewardsScene::rereadRewards()
{
    // The overlay has just read the card. Had that failed, the points that it had stay.
    if (const std::optional<LoyaltyCardState> card = app.services.loyalty_card.getCard())
        points_ = *card->points;
    draw();
    // No other redeem before the rewards have been read too.
    rereading_.renew();
    app.lockUiWhile(rereading_);
    loadRewards();
}

void RewardsScene::receivePoints(std::optional<double> points)
{
    if (!points) {
        showFailureToast();
        after(leaveDelay, [this] { backTouched(); });
        return;
    }
    points_ = *points;
    // What is on screen stays, under the new points, until the rewards are read again.
    draw();
    if (app.remembered<RewardsMemory>().hasLoadedLists)
        loadRewards();
    else
        loadLists();
}

void RewardsScene::loadLists()
{
    const auto keep = [this](const CuratedLists& lists) {
        app.remembered<RewardsMemory>().hasLoadedLists = true;
        for (const List& list : lists)
            app.services.list_manager.add(list.targetType, list);
        loadRewards();
    };
    view_.showLoader();
    app.api.get(requests::getLists, untilLeft,
                {.tag = listsTag,
                 .query = {.target_type = {ListTarget::reward}},
                 .cacheTag = listsTag,
                 .onSuccess = keep,
                 .onError = [this] { showFailure(); },
                 .onAbandoned = [this] { view_.hideLoader(); }});
}

void RewardsScene::loadRewards()
{
    app.api.get(requests::getRewards, untilLeft,
                {.tag = rewardsTag,
                 .query = {.limit = rewardsLimit},
                 .onSuccess = [this](const RewardList& rewards) { showRewards(rewards); },
                 .onError = [this] { showFailure(); },
                 .onAbandoned =
                     [this] {
                         view_.hideLoader();
                         rereading_.end();
                     }});
}

void RewardsScene::showRewards(const RewardList& rewards)
{
    rewards_ = rewards;
    draw();
    view_.hideLoader();
    rereading_.end();
}

void RewardsScene::draw()
{
    view_.removeAllItems();
    view_.addItem(points_);
    for (const RewardGroup& group : groupRewards(app.services.list_manager.get(ListTarget::reward), rewards_)) {
        view_.addCategory(group.list);
        view_.addRewardtems(group.list.tag, group.rewards, points_);
    }
    view_.updateScrollSize();
}

void RewardsScene::showFailure()
{
    view_.hideLoader();
    rereading_.end();
    showFailureToast();
}

} // namespace fuvo
