#pragma once

#include <vector>

#include "app/data/records/loyalty.h"

namespace fuvo {

/// What the overlay's button does.
enum class RewardAction { none, redeem, shortOfPoints, activate, used };

[[nodiscard]] RewardAction actionFor(const Reward& reward, double points);
[[nodiscard]] RewardAction actionFor(const RewardRedeemed& redeemed);

/// How an activated reward is handed over.
enum class RedemptionForm { code, file, link };

/// The forms that a record has, in the order in which they are offered.
[[nodiscard]] std::vector<RedemptionForm> formsOf(const RewardRedeemed& redeemed);

[[nodiscard]] const char* labelOf(RedemptionForm form);

} // namespace fuvo
