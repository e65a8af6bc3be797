// Rewards, the loyalty card and promo codes.

#include "app/app.h"
#include "app/data/custom_api/request_layer.h"
#include "app/data/requests/loyalty.h"
#include "platform/core/utf8.h"
#include "ui_framework/ui.h"
#include "ui_framework/ui/toast.h"

namespace fuvo::custom_api {
namespace {

Handle getRewards(RequestLayer& layer, const Call<requests::getRewards>& call)
{
    Json where = layer.activeNow();
    where["stock"] = greaterThan(0);
    return layer.parse.query("Reward", {.where = where, .order = call.query.order, .limit = call.query.limit},
                             layer.plain(call, deliver(call, "results")));
}

// Without a reward id the records come in the order in which their rewards expire; with one, only
// that reward's records come, newest first.
Handle getUserRewards(RequestLayer& layer, const Call<requests::getUserRewards>& call)
{
    ReadOptions options{.order = "reward.expirationDate", .limit = 50, .include = "reward"};
    // Records of other rewards, and older ones, would push a new record of this one past the limit.
    if (const std::string& rewardId = call.query.reward_object_id; !rewardId.empty()) {
        options.where = {{"reward", {{"__type", "Pointer"}, {"className", "Reward"}, {"objectId", rewardId}}}};
        options.order = "-createdAt";
    }
    return layer.parse.query("RewardRedeemed", options, layer.plain(call, deliver(call, "results")));
}

// Tries up to three ways: a known card id is read directly, otherwise the first card for the
// target is looked up, and if there is none the backend is asked to add one.
Handle getLoyaltyCard(RequestLayer& layer, const Call<requests::getLoyaltyCard>& call)
{
    if (const std::string& cardId = call.query.loyalty_card_object_id; !cardId.empty()) {
        const auto receive = [call](JsonReader body) { call.onSuccess(body.as<LoyaltyCardUser>()); };
        return layer.parse.read("LoyaltyCardUser", cardId, {}, layer.silent(call, receive));
    }
    // Serves both as the lookup's condition and as the argument of the function that adds the
    // card, so the two name the same target.
    const Json programme{{"target", call.query.target}};
    const auto takeOrCreate = [&layer, call, programme](const std::vector<LoyaltyCardUser>& cards) {
        if (!cards.empty())
            return call.onSuccess(cards.front());
        // The backend's function is spelt this way.
        layer.parse.callFunction("addLoayltyCardForUser", programme, layer.silent(call, deliver(call, "result")));
    };
    // The handle returned is that of this lookup, not of the function call that may follow it.
    return layer.parse.query("LoyaltyCardUser", {.where = programme},
                             layer.silent(call, extract<std::vector<LoyaltyCardUser>>(call, "results", takeOrCreate)));
}

Handle redeemReward(RequestLayer& layer, const Call<requests::redeemReward>& call)
{
    // Works on a copy of the call's failure side, so that a reward that has run out can be handled
    // first and each refusal still reaches the caller's own onError.
    Failure failure = call;
    failure.onError = [&layer, call](Refusal refusal) {
        if (refusal.name == refusals::noRewardAvailable) {
            layer.showAlert("Nagroda", "Przykro nam ale ta nagroda się już skończyła. Wybierz inną.", "ok");
            // A cached list of rewards may still show the one that has run out.
            layer.app.api.clearCache("getRewards");
            // Lets the caller know that the alert has already told the customer.
            refusal.isCustomerTold = true;
        }
        call.onError(refusal);
    };
    Json data{{"target", call.query.target}, {"reward_object_id", call.query.reward_object_id}};
    // The id is sent only when the caller gives one.
    if (!call.query.redemption_id.empty())
        data["redemption_id"] = call.query.redemption_id;
    return layer.parse.callFunction("redeemReward", data, layer.silent(failure, acknowledge(call)));
}

Handle useReward(RequestLayer& layer, const Call<requests::useReward>& call)
{
    return layer.parse.callFunction("useReward", {{"reward_object_id", call.query.reward_object_id}},
                                    layer.silent(call, acknowledge(call)));
}

Handle getPromoCodes(RequestLayer& layer, const Call<requests::getPromoCodes>& call)
{
    const Json where{{"stock", greaterThan(0)}, {"expirationDate", greaterThan(layer.unixNow())}};
    return layer.parse.query("PromoCodeRedeemed",
                             {.where = where, .order = "expirationDate", .limit = 50, .include = "parent"},
                             layer.plain(call, deliver(call, "results")));
}

// Turns the backend's error name into the toast's text; a name not listed here gives the general
// word for an error.
std::string promoCodeRefusalText(const std::string& refusal)
{
    if (refusal == "not_found")
        return "kod promocyjny nie istnieje lub promocja się skończyła";
    if (refusal == "out_of_stock")
        return "promocja się wyczerpała";
    if (refusal == "already_redeemed")
        return "ten kod już został użyty przez ciebie";
    if (refusal == "expired")
        return "promocja się skończyła";
    return "błąd";
}

Handle redeemPromoCode(RequestLayer& layer, const Call<requests::redeemPromoCode>& call)
{
    App& app = layer.app;
    // A code typed as ABC1 is sent as abc1, so the case typed makes no difference.
    const Json data{{"code", platform::utf8::lower(call.query.code)},
                    {"device_id", app.save_data.get(saved::deviceId)}};
    // Handles the reply itself rather than through plain or silent, since a refusal here gets a
    // toast of its own.
    return layer.parse.callFunction("redeemPromoCode", data, [&app, call](const BackendReply& reply) {
        if (reply.isSuccess())
            return call.onSuccess();
        const Failure failure = call;
        // Without a decoded answer there is no error name to show, so the call ends with false;
        // after the toast it ends with true.
        if (!reply.isDecoded())
            return failure.end(false);
        app.ui.newToast(
            {.config = {.y = app.ui.screen.contentHeight / 2}, .label = {.text = promoCodeRefusalText(reply.error())}});
        failure.end(true);
    });
}

} // namespace

void addLoyaltyRequests(Registry& registry)
{
    registry.add(requests::getRewards, getRewards);
    registry.add(requests::getUserRewards, getUserRewards);
    registry.add(requests::getLoyaltyCard, getLoyaltyCard);
    registry.add(requests::redeemReward, redeemReward);
    registry.add(requests::useReward, useReward);
    registry.add(requests::getPromoCodes, getPromoCodes);
    registry.add(requests::redeemPromoCode, redeemPromoCode);
}

} // namespace fuvo::custom_api
