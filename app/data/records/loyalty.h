#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/records/common.h"

namespace fuvo {

enum class RewardState { other, ready, preview };

struct RewardSource {
    std::string name;
    std::string url;
};

/// A reward of the catalogue, bought with points.
struct Reward {
    std::string objectId;
    std::string name;
    std::string description;
    std::string howToUse;
    std::string tag; ///< The `tag` of the List that shows it.
    double price = 0;
    int stock = 0;
    RewardState state = RewardState::other;
    std::string target; ///< Its loyalty programme.
    std::optional<Timestamp> expirationDate;
    File imagePhotoSmall;
    File imagePhotoLarge;
    RewardSource source;
};

using RewardPtr = std::shared_ptr<Reward>;
using RewardList = std::vector<RewardPtr>;

enum class RedeemedState { other, redeemed, used };

/// A reward that the customer has bought, with the forms in which it can be collected.
struct RewardRedeemed {
    std::string objectId;
    RedeemedState state = RedeemedState::other;
    std::string code;
    File image;
    std::string url;
    RewardPtr reward; ///< Null when the answer did not include it.
};

using RewardRedeemedPtr = std::shared_ptr<RewardRedeemed>;
using RewardRedeemedList = std::vector<RewardRedeemedPtr>;

/// The customer's card in one loyalty programme.
struct LoyaltyCardUser {
    std::string objectId;
    std::string target;
    std::optional<double> points;
    std::optional<double> ordersTotalValueForPeriod;
};

} // namespace fuvo
