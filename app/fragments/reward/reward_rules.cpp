/*
 * Works out from a reward's data alone what the button does and how an activated reward can be
 * handed over; nothing is kept between calls.
 */
#include "app/fragments/reward/reward_rules.h"

#include "app/misc/reward_price.h"

namespace fuvo {

RewardAction actionFor(const Reward& reward, double points)
{
    // State comes before price: a reward that is not ready gives none even when the points would
    // cover it.
    if (reward.state != RewardState::ready)
        return RewardAction::none;
    return isAffordable(reward, points) ? RewardAction::redeem : RewardAction::shortOfPoints;
}

RewardAction actionFor(const RewardRedeemed& redeemed)
{
    if (redeemed.state == RedeemedState::redeemed)
        return RewardAction::activate;
    return redeemed.state == RedeemedState::used ? RewardAction::used : RewardAction::none;
}

std::vector<RedemptionForm> formsOf(const RewardRedeemed& redeemed)
{
    std::vector<RedemptionForm> forms;
    // A record with a code and a link but no image gives code, link.
    if (!redeemed.code.empty())
        forms.push_back(RedemptionForm::code);
    if (redeemed.image)
        forms.push_back(RedemptionForm::file);
    if (!redeemed.url.empty())
        forms.push_back(RedemptionForm::link);
    return forms;
}

const char* labelOf(RedemptionForm form)
{
    if (form == RedemptionForm::code)
        return "kod";
    return form == RedemptionForm::file ? "plik" : "link";
}

} // namespace fuvo
