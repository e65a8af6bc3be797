#pragma once

#include <vector>

#include "app/data/records/user.h"
#include "app/misc/collaborators.h"

namespace fuvo {

enum class Agreement { regulation_and_privacy_policy, marketing, marketing_push };

/// The customer's three consents, twice: screens change the pending copy, the account requests send it, and a request
/// that succeeded commits it to the saved one.
class Agreements {
public:
    Agreements(platform::PushClient& push, const platform::WallClock& clock);

    // These set both copies, as the login does.
    void setInitialStateRegulation(bool isOn) { saved_.regulation = pending_.regulation = isOn; }
    void setInitialStateMarketing(bool isOn) { saved_.marketing = pending_.marketing = isOn; }
    void setInitialStateMarketingPush(bool isOn) { saved_.marketingPush = pending_.marketingPush = isOn; }

    void updateStateRegulation(bool isOn) { pending_.regulation = isOn; }
    void updateStateMarketing(bool isOn) { pending_.marketing = isOn; }
    void updateStateMarketingPush(bool isOn) { pending_.marketingPush = isOn; }

    /// Commits the pending copy, and tells the push service when its consent has changed.
    void saveState();
    /// Tells the push service the saved push consent, which it keeps on its own side.
    void sendPushConsent();
    void resetState() { pending_ = saved_; }

    [[nodiscard]] bool getAgreementState(Agreement agreement) const { return saved_.accepts(agreement); }
    [[nodiscard]] bool getTempAgreementState(Agreement agreement) const { return pending_.accepts(agreement); }

    [[nodiscard]] std::vector<AgreementEntry> returnAgreementsData() const { return entriesOf(saved_); }
    [[nodiscard]] std::vector<AgreementEntry> returnTempAgreementsData() const { return entriesOf(pending_); }

    void forgetCustomer() { saved_ = pending_ = {}; }

private:
    struct State {
        bool regulation = false;
        bool marketing = false;
        bool marketingPush = true;

        [[nodiscard]] bool accepts(Agreement agreement) const;
    };

    [[nodiscard]] std::vector<AgreementEntry> entriesOf(const State& state) const;

    platform::PushClient& push_;
    const platform::WallClock& clock_;
    State saved_;
    State pending_;
};

} // namespace fuvo
