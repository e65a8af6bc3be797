#pragma once

#include <string>

#include "app/data/records/feed.h"
#include "app/data/records/loyalty.h"
#include "app/screen/page.h"

namespace fuvo {

class RewardsScene;

/// A header with the points, and under it a titled strip of tiles for each group of rewards.
class RewardsView : public Page {
public:
    explicit RewardsView(RewardsScene& scene);

    /// The header.
    void addItem(double points);
    void addCategory(const List& list);
    void addRewardtems(const std::string& tag, const RewardList& rewards, double points);
    void updateScrollSize() { list_.updateScrollSize(); }
    /// Keeps the scroll position, for rows drawn again with new points.
    void removeAllItems() { list_.removeAllItems(true); }

private:
    void drawHeader(ui_framework::ScrollRow& row, double points);

    RewardsScene& scene_;
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
