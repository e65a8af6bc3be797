/*
 * Decides whether an order may be sent and words the reasons if it may not. objectionsTo runs the
 * check for the order's kind, which stops at its first failure, and then judges the completion
 * time separately, so the result holds at most two objections. The form is only read; the delivery
 * status, the minimum and the present time come in through CheckFacts.
 */
#include "app/scenes/checkout/order_checks.h"

#include "app/misc/helper.h"
#include "app/scenes/checkout/amounts.h"
#include "app/scenes/checkout/completion.h"
#include "app/scenes/checkout/kept_choices.h"
#include "app_framework/resources/strings.h"

namespace fuvo::checkout {

namespace {

using app_framework::Strings;

// The order of the tests picks the one objection that is reported: the address, then the phone,
// the distance and last the minimum. An order that is both too far away and too small hears only
// of the distance.
std::optional<Objection> checkDelivery(const OrderForm& form, const CheckFacts& facts, const Strings& strings)
{
    const Objection noAddress{strings.getKey("order_delivery_address"), "Wymagane jest podanie pełnego adresu dostawy.",
                              "delivery_address", "missing"};
    if (!form.delivery_address.isComplete())
        return noAddress;
    if (form.delivery_address.phone_number.empty()) {
        return Objection{"Numer telefonu",
                         "Wymagane jest podanie numeru telefonu w razie problemów z dostawą lub zamówieniem.",
                         "phone_number", "missing"};
    }
    if (facts.deliveryStatus == DeliveryStatus::too_far) {
        return Objection{"Jesteś za daleko", "Przykro nam, ale jesteś za daleko i dostawa nie jest możliwa.",
                         "distance", "too_far_away"};
    }
    // The form's address can be complete while the delivery status still reports it missing. The
    // customer then gets the same objection as for an incomplete one.
    if (facts.deliveryStatus == DeliveryStatus::address_missing)
        return noAddress;
    // The comparison is strict: with a minimum of 40, a base of 40 passes and 39.99 does not.
    if (minimumOrderBase(form) < facts.minimumOrder) {
        return Objection{"Minimalna kwota",
                         "Minimalna kwota zamówienia nie została osiągnieta. Zamów za minimum " +
                             TempHelper::priceDisplayName(facts.minimumOrder, facts.currency) +
                             " aby zamówic z dostawą.",
                         "minimum_order_value", "not_met"};
    }
    return std::nullopt;
}

std::optional<Objection> checkCollection(const DeliveryAddress& customer, const Strings& strings)
{
    const bool lacksPhone = customer.phone_number.empty();
    const bool lacksName = customer.user_name.empty();
    if (!lacksPhone && !lacksName)
        return std::nullopt;
    // At least one of the two is missing here, so the last branch means that only the phone number
    // is.
    const std::string demand = lacksPhone && lacksName ? "numer telefonu oraz imię i  nazwisko są wymagane "
                               : lacksName             ? "imię i  nazwisko jest wymagany "
                                                       : "numer telefonu jest wymagany ";
    return Objection{strings.getKey("order_delivery_phone_number"), demand + " dla zamówień z odbiorem osobistym.",
                     "phone_number", "missing"};
}

std::optional<Objection> checkKind(const OrderForm& form, const CheckFacts& facts, const Strings& strings)
{
    if (form.selected_delivery_type == DeliveryType::delivery)
        return checkDelivery(form, facts, strings);
    if (form.selected_delivery_type == DeliveryType::collect)
        return checkCollection(form.delivery_address, strings);
    // Other kinds, such as sitin and room, pass without being asked for contact data.
    return std::nullopt;
}

} // namespace

Objection passedTimeObjection()
{
    // Objection keeps its subject and problem as string views, so they must point to text that
    // outlives it, as constants and literals do.
    return {"Uwaga", "Wybrany termin już minął. Wybierz nowy termin realizacji zamówienia.", passedTime, "passed"};
}

std::vector<Objection> objectionsTo(const OrderForm& form, const CheckFacts& facts, const Strings& strings)
{
    std::vector<Objection> objections;
    if (auto objection = checkKind(form, facts, strings))
        objections.push_back(std::move(*objection));
    // A form that lacks its time is not tested for a passed one, so it gets one objection about
    // the time, not two.
    if (lacksCompletionTime(form)) {
        objections.push_back({"zamówienie planowane", "Wymagany jest wybranie daty realizacji zamówienia.",
                              plannedOrder, "date_is_required"});
    } else if (hasPassed(form, facts.now)) {
        objections.push_back(passedTimeObjection());
    }
    return objections;
}

} // namespace fuvo::checkout
