#include "app/data/records/decoders.h"
#include "app/data/records/loyalty.h"

namespace fuvo {

static bool decode(JsonReader json, RewardSource& source)
{
    json.read("name", source.name);
    json.read("url", source.url);
    return json.isRecord();
}

bool decode(JsonReader json, Reward& reward)
{
    json.read("objectId", reward.objectId);
    json.read("name", reward.name);
    json.read("description", reward.description);
    json.read("howToUse", reward.howToUse);
    json.read("tag", reward.tag);
    json.read("price", reward.price);
    json.read("stock", reward.stock);
    json.read("state", reward.state);
    json.read("target", reward.target);
    json.read("expirationDate", reward.expirationDate);
    json.read("imagePhotoSmall", reward.imagePhotoSmall);
    json.read("imagePhotoLarge", reward.imagePhotoLarge);
    json.read("source", reward.source);
    return json.isRecord();
}

bool decode(JsonReader json, RewardRedeemed& redeemed)
{
    json.read("objectId", redeemed.objectId);
    json.read("state", redeemed.state);
    json.read("code", redeemed.code);
    json.read("image", redeemed.image);
    json.read("url", redeemed.url);
    json.read("reward", redeemed.reward);
    return json.isRecord();
}

bool decode(JsonReader json, LoyaltyCardUser& card)
{
    json.read("objectId", card.objectId);
    json.read("target", card.target);
    json.read("points", card.points);
    json.read("ordersTotalValueForPeriod", card.ordersTotalValueForPeriod);
    return json.isRecord();
}

} // namespace fuvo
