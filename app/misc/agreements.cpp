/*
 * Commits the pending consents to the saved ones, mirrors the push consent as a tag at the push
 * service, and turns either copy into entries for an account request.
 */
#include "app/misc/agreements.h"

#include <array>

#include "platform/services/push_client.h"

namespace fuvo {

Agreements::Agreements(platform::PushClient& push, const platform::WallClock& clock) : push_(push), clock_(clock) {}

void Agreements::saveState()
{
    // Compared before the copy below, after which the two would always be equal and no change
    // would be sent.
    const bool isPushChanged = pending_.marketingPush != saved_.marketingPush;
    saved_ = pending_;
    if (isPushChanged)
        sendPushConsent();
}

void Agreements::sendPushConsent()
{
    const std::string tag{agreement_tags::marketingPush};
    if (saved_.marketingPush)
        push_.setTag(tag, "true");
    else
        push_.deleteTag(tag);
}

bool Agreements::State::accepts(Agreement agreement) const
{
    // The flags stand in the order of the enum's values, so marketing_push, value 2, picks the
    // third.
    return std::array{regulation, marketing, marketingPush}[static_cast<int>(agreement)];
}

std::vector<AgreementEntry> Agreements::entriesOf(const State& state) const
{
    const Timestamp now = clock_.now();
    return {
        {"Regulamin i Polityka prywatności", std::string{agreement_tags::regulation}, state.regulation, now},
        {"Marketing", std::string{agreement_tags::marketing}, state.marketing, now},
        {"Marketing push", std::string{agreement_tags::marketingPush}, state.marketingPush, now},
    };
}

} // namespace fuvo
