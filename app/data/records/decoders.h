#pragma once

#include "app/data/records/json_reader.h"

// Makes the records readable: `JsonReader{json}.as<StoreList>()`. The definitions are in decoders/, one file to
// each header of records. A record's inner parts are decoded by `static` overloads there: from an unnamed namespace,
// argument-dependent lookup would not find them.

namespace fuvo {

struct AgreementEntry;
struct Category;
struct CityEntry;
struct DeliveryAddress;
struct DeliveryDay;
struct Device;
struct FavoriteStoreEntry;
struct List;
struct LoyaltyCardUser;
struct Message;
struct News;
struct Order;
struct OrderProduct;
struct OrderSchedule;
struct PlacedOrder;
struct Product;
struct PromoCodeDefinition;
struct PromoCodeRedeemed;
struct Promote;
struct RegulationEntry;
struct RemoteConfig;
struct Reward;
struct RewardRedeemed;
struct Store;
struct User;

bool decode(JsonReader json, AgreementEntry& entry);
bool decode(JsonReader json, Category& category);
bool decode(JsonReader json, CityEntry& entry);
bool decode(JsonReader json, CloudStatusResult& result);
bool decode(JsonReader json, DeliveryAddress& address);
bool decode(JsonReader json, DeliveryDay& day);
bool decode(JsonReader json, Device& device);
bool decode(JsonReader json, FavoriteStoreEntry& entry);
bool decode(JsonReader json, File& file);
bool decode(JsonReader json, GeoPoint& point);
bool decode(JsonReader json, List& list);
bool decode(JsonReader json, LoyaltyCardUser& card);
bool decode(JsonReader json, Message& message);
bool decode(JsonReader json, News& news);
bool decode(JsonReader json, Order& order);
bool decode(JsonReader json, OrderProduct& product);
bool decode(JsonReader json, OrderSchedule& schedule);
bool decode(JsonReader json, PlacedOrder& order);
bool decode(JsonReader json, Product& product);
bool decode(JsonReader json, PromoCodeDefinition& definition);
bool decode(JsonReader json, PromoCodeRedeemed& code);
bool decode(JsonReader json, Promote& banner);
bool decode(JsonReader json, RegulationEntry& entry);
bool decode(JsonReader json, RemoteConfig& config);
bool decode(JsonReader json, Reward& reward);
bool decode(JsonReader json, RewardRedeemed& redeemed);
bool decode(JsonReader json, Store& store);
bool decode(JsonReader json, TimeOfDay& time);
bool decode(JsonReader json, User& user);

template <class Entry>
bool decode(JsonReader json, Week<Entry>& week)
{
    constexpr std::array weekdays{"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    for (std::size_t day = 0; day < weekdays.size(); ++day)
        json.read(weekdays[day], week.days[day]);
    return json.isRecord();
}

} // namespace fuvo
