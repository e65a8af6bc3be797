/*
 * Declares the page that thanks the customer and lists rewards, passing taps on to the scene it
 * refers to.
 */
#pragma once

#include "app/data/records/loyalty.h"
#include "app/screen/page.h"

namespace fuvo {

class ThankYouScene;

class ThankYouView : public Page {
public:
    explicit ThankYouView(ThankYouScene& scene);

    void addCategory(std::string sentence);
    void addRewardtems(const RewardList& rewards);

private:
    /// Answers where they end.
    double drawThanks();
    [[nodiscard]] platform::Text::Options centredText(std::string words) const;

    ThankYouScene& scene_;
    // Bound in the constructor, after drawThanks() has given its top edge.
    ui_framework::ScrollView& list_;
};

} // namespace fuvo
