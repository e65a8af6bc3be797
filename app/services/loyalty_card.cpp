/*
 * Loads the loyalty card from the backend and merges what arrives into state_, which the getCard()
 * without arguments serves from memory. The saved card id goes out with the request, and an id
 * that is already saved is not replaced by a later answer.
 */
#include "app/services/loyalty_card.h"

#include "app/data/requests/loyalty.h"
#include "app/data/save_data.h"
#include "app_framework/data/api.h"

namespace fuvo {

std::optional<LoyaltyCardState> LoyaltyCard::getCard() const
{
    if (!state_.points)
        return std::nullopt;
    return state_;
}

void LoyaltyCard::getCard(platform::Owner owner, Callback callback)
{
    refreshMyPoints(programme, std::move(owner), std::move(callback));
}

void LoyaltyCard::refreshMyPoints(std::string programmeId, platform::Owner owner, Callback callback)
{
    const Callback report = owner.guard(std::move(callback));
    const auto keep = [this, report](const LoyaltyCardUser& card) {
        if (!saveData_.has(saved::fuvoLoyaltyCardObjectId) && !card.objectId.empty())
            saveData_.set(saved::fuvoLoyaltyCardObjectId, card.objectId);
        // A value missing from the answer leaves the earlier one standing.
        if (card.points)
            state_.points = card.points;
        if (card.ordersTotalValueForPeriod)
            state_.ordersTotalValueForPeriod = card.ordersTotalValueForPeriod;
        report(state_);
    };
    // The request hangs on answers_ and not on the owner, whose guard covers the callback alone.
    api_.get(requests::getLoyaltyCard, answers_,
             {.tag = "getLoyaltyCard",
              .query = {.target = std::move(programmeId),
                        .loyalty_card_object_id = saveData_.get(saved::fuvoLoyaltyCardObjectId)},
              .onSuccess = keep,
              .onError = [report] { report(std::nullopt); }});
}

void LoyaltyCard::forgetCustomer()
{
    // Renewed before the clearing, so that an answer still under way cannot bring the old points
    // and id back.
    answers_.renew();
    state_ = {};
    saveData_.unset(saved::fuvoLoyaltyCardObjectId);
}

} // namespace fuvo
