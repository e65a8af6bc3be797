#include "app/scenes/store/store_terms.h"

#include "app/misc/opening_hours.h"
#include "app/misc/text_forms.h"

namespace fuvo {

std::string deliveryTerms(const StoreDeliveryInformation& delivery)
{
    std::string terms = delivery.description;
    const auto addLine = [&terms](const std::string& label, double amount) {
        terms += (terms.empty() ? "" : "\n") + label + numberText(amount) + " zł";
    };
    if (delivery.minimum_order > 0)
        addLine("Minimalna kwota: ", *delivery.minimum_order);
    if (!delivery.price)
        return terms;
    addLine("Koszt dostawy: ", *delivery.price);
    if (delivery.free_from_order_value.is_active)
        addLine("Darmowa dostawa od: ", delivery.free_from_order_value.value);
    return terms;
}

std::string pickupTerms(const Store& store)
{
    const StoreAddressInformation& address = store.addressInformation;
    std::string terms = "Możliwy odbiór osobisty bez kwoty minimalnej.\nAdres: ";
    terms += streetAndNumber(address.street, address.building_number);
    if (store.distance)
        terms += "\nodległość: " + numberText(*store.distance) + "km";
    return terms;
}

std::optional<BottomMessage> bottomMessage(const Store& store, DeliveryStatus delivery, const platform::LocalTime& now)
{
    using enum BottomMessage::Kind;
    if (!opening_hours::isOpen(store.isSwitchedOn(), store.openingHours, now))
        return BottomMessage{alert, opening_hours::openingTimeInfo(store.isSwitchedOn(), store.openingHours, now)};
    if (delivery == DeliveryStatus::ok)
        return std::nullopt;
    return BottomMessage{info,
                         store.deliveryType.delivery ? "Jesteś poza\nzasięgiem dostaw" : "Tylko odbiór osobisty."};
}

std::string branchName(const StoreAddressInformation& address)
{
    return address.city + ", " + streetAndNumber(address.street, address.building_number);
}

} // namespace fuvo
