/*
 * Maps enumeration values to the backend's texts and back, through one table for each enumeration.
 * The argument's type alone picks the table; `wireName` then indexes it with the value, and
 * `fromWireName` searches it and casts the position found. So each table must follow its
 * enumeration's order and length.
 */
#include "app/data/records/wire_names.h"

namespace fuvo {

WireNames wireNames(CompletionType)
{
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr std::string_view names[]{"asap", "today", "schedule"};
    return names;
}

WireNames wireNames(DeliveryScope)
{
    // "collect" is at 3 here but at 1 for `DeliveryType`, so positions can't be carried between
    // the two.
    static constexpr std::string_view names[]{"", "all", "delivery", "collect", "sitin", "room"};
    return names;
}

WireNames wireNames(DeliveryType)
{
    static constexpr std::string_view names[]{"delivery", "collect", "sitin", "room"};
    return names;
}

WireNames wireNames(DiscountTarget)
{
    static constexpr std::string_view names[]{"", "order", "delivery"};
    return names;
}

WireNames wireNames(DiscountType)
{
    static constexpr std::string_view names[]{"", "percent", "value"};
    return names;
}

WireNames wireNames(ListTarget)
{
    static constexpr std::string_view names[]{"", "wall", "product", "reward", "store"};
    return names;
}

WireNames wireNames(PaymentMethod)
{
    static constexpr std::string_view names[]{"online", "card", "cash"};
    return names;
}

WireNames wireNames(PromoCodeTarget)
{
    static constexpr std::string_view names[]{"", "store", "all"};
    return names;
}

WireNames wireNames(RedeemedState)
{
    static constexpr std::string_view names[]{"", "redeemed", "used"};
    return names;
}

WireNames wireNames(RewardState)
{
    static constexpr std::string_view names[]{"", "ready", "preview"};
    return names;
}

WireNames wireNames(ScheduleTag)
{
    // "days" is found at 2, which casts to `ScheduleTag::days`; a tag inserted earlier in the
    // enumeration alone would shift that.
    static constexpr std::string_view names[]{"", "today", "days", "dates"};
    return names;
}

} // namespace fuvo
