#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/data/records/loyalty.h"
#include "app/data/records/promo_code.h"
#include "app/data/requests/common.h"

namespace fuvo {

struct RewardsQuery {
    std::string order = "price";
    std::optional<int> limit;
};

struct LoyaltyCardQuery {
    std::string target;                 ///< The programme.
    std::string loyalty_card_object_id; ///< When not given, the card is looked up by programme, or created.
};

struct RedeemRewardQuery {
    std::string target;
    std::string reward_object_id; ///< A Reward's.
    /// The same for every send of one redeem, so that the server redeems it once. Not sent when empty.
    std::string redemption_id;
};

struct UserRewardsQuery {
    std::string reward_object_id; ///< When given, only the records of this Reward, newest first.
};

struct UseRewardQuery {
    std::string reward_object_id; ///< A RewardRedeemed's.
};

struct PromoCodeQuery {
    std::string code;
};

namespace refusals {
inline constexpr std::string_view noRewardAvailable = "no_reward_available";
inline constexpr std::string_view alreadyUsed = "already_used";
} // namespace refusals

namespace requests {

inline constexpr Request<RewardsQuery, RewardList> getRewards{"getRewards"};
inline constexpr Request<UserRewardsQuery, RewardRedeemedList> getUserRewards{"getUserRewards"};
inline constexpr Request<LoyaltyCardQuery, LoyaltyCardUser> getLoyaltyCard{"getLoyaltyCard"};
inline constexpr Request<RedeemRewardQuery, NoResult, Refusal> redeemReward{"redeemReward"};
inline constexpr Request<UseRewardQuery, NoResult, Refusal> useReward{"useReward"};

inline constexpr Request<NoQuery, PromoCodeList> getPromoCodes{"getPromoCodes"};
/// Tells the customer why a code was refused, and then calls `onAbandoned`; `onError` hears only a lost answer.
inline constexpr Request<PromoCodeQuery, NoResult> redeemPromoCode{"redeemPromoCode"};

} // namespace requests
} // namespace fuvo
