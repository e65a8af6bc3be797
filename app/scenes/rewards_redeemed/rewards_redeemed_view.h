#pragma once

#include "app/data/records/loyalty.h"
#include "app/screen/page.h"

namespace fuvo {

class RewardsRedeemedScene;

/// A row for each redeemed reward.
class RewardsRedeemedView : public Page {
public:
    explicit RewardsRedeemedView(RewardsRedeemedScene& scene);

    /// Each record must have its reward. Given none, it says that there are none.
    void addItems(const RewardRedeemedList& records);
    void removeAllItems() { list_.removeAllItems(); }

private:
    void addRecord(const RewardRedeemedPtr& record);
    void addEmptyRow();

    RewardsRedeemedScene& scene_;
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
