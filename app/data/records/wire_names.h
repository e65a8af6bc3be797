#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/data/records/common.h"

namespace fuvo {

enum class DiscountTarget;
enum class ListTarget;
enum class PromoCodeTarget;
enum class RedeemedState;
enum class RewardState;
enum class ScheduleTag;

/// What the backend calls the values of an enumeration, in the order of their declaration.
using WireNames = std::span<const std::string_view>;

[[nodiscard]] WireNames wireNames(CompletionType);
[[nodiscard]] WireNames wireNames(DeliveryScope);
[[nodiscard]] WireNames wireNames(DeliveryType);
[[nodiscard]] WireNames wireNames(DiscountTarget);
[[nodiscard]] WireNames wireNames(DiscountType);
[[nodiscard]] WireNames wireNames(ListTarget);
[[nodiscard]] WireNames wireNames(PaymentMethod);
[[nodiscard]] WireNames wireNames(PromoCodeTarget);
[[nodiscard]] WireNames wireNames(RedeemedState);
[[nodiscard]] WireNames wireNames(RewardState);
[[nodiscard]] WireNames wireNames(ScheduleTag);

template <class Enum>
concept NamedOnWire = requires(Enum value)
{
    wireNames(value);
};

/// The backend's name of a value, such as "collect"; empty for `none` and `other`.
template <NamedOnWire Enum>
[[nodiscard]] std::string_view wireName(Enum value)
{
    return wireNames(value)[static_cast<std::size_t>(value)];
}

template <NamedOnWire Enum>
[[nodiscard]] std::optional<Enum> fromWireName(std::string_view name)
{
    const WireNames names = wireNames(Enum{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name)
            return static_cast<Enum>(index);
    }
    return std::nullopt;
}

} // namespace fuvo
