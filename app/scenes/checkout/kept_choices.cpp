#include "app/scenes/checkout/kept_choices.h"

#include <algorithm>

namespace fuvo::checkout {

namespace {

bool hasTime(const OrderForm& form)
{
    return form.completion_time != Timestamp{};
}

/// A time of day, as opposed to a date: the courier sets out before it, by as long as the journey takes.
bool isTimeOfDay(const OrderForm& form)
{
    return form.selected_completion_type == CompletionType::today || form.schedule_tag == ScheduleTag::days ||
           !form.repeat_information.empty();
}

void takeCompletion(OrderForm& form, const OrderForm& kept)
{
    form.selected_completion_type = kept.selected_completion_type;
    form.completion_time = kept.completion_time;
    form.schedule_object_id = kept.schedule_object_id;
    form.schedule_tag = kept.schedule_tag;
    form.repeat_information = kept.repeat_information;
    // The journey is worked out again for the address that the customer may have changed meanwhile.
    OrderDeliveryInformation& times = form.delivery_information;
    times.drop_time = kept.delivery_information.drop_time;
    const bool setsOutEarlier = hasTime(kept) && isTimeOfDay(kept);
    times.pickup_time = times.possible_pickup_time =
        setsOutEarlier ? times.drop_time - times.delivery_duration : kept.delivery_information.pickup_time;
}

/// A phone or a name that the customer typed here and whose save has not reached the saved address stays; one that
/// the address screen saved since replaces it. That screen saves no name, and a city from its list no phone, so an
/// address saved without them has not replaced them.
void takeContact(DeliveryAddress& fresh, const DeliveryAddress& typed, const DeliveryAddress& savedThen)
{
    for (std::string DeliveryAddress::*field : {&DeliveryAddress::phone_number, &DeliveryAddress::user_name}) {
        if ((fresh.*field).empty() || fresh.*field == savedThen.*field)
            fresh.*field = typed.*field;
    }
    fresh.business_information = typed.business_information;
}

} // namespace

bool hasPassed(const OrderForm& form, Timestamp now)
{
    // The backend knows the schedule and not the kind of completion, and today's schedule is a time of day wherever
    // the customer chose it.
    const bool isTimeOfDayAsSent = isTimeOfDay(form) || form.schedule_tag == ScheduleTag::today;
    return hasTime(form) && isTimeOfDayAsSent && form.repeat_information.empty() && form.completion_time <= now;
}

LostTime bringBack(OrderForm& form, const KeptChoices& kept, const std::vector<CompletionType>& offered, Timestamp now)
{
    const OrderForm& left = kept.form;
    takeContact(form.delivery_address, left.delivery_address, kept.savedAddress);
    form.invoice_required = left.invoice_required;
    // A code belongs to the kind it was chosen for.
    if (form.selected_delivery_type == left.selected_delivery_type) {
        form.promo_code_object_id = left.promo_code_object_id;
        form.promo_code_tag = left.promo_code_tag;
    }

    const bool isOffered =
        left.selected_completion_type && std::ranges::find(offered, *left.selected_completion_type) != offered.end();
    if (!isOffered)
        return hasTime(left) ? LostTime::withdrawn : LostTime::none;
    if (hasPassed(left, now)) {
        form.selected_completion_type = left.selected_completion_type;
        return LostTime::passed;
    }
    takeCompletion(form, left);
    return LostTime::none;
}

bool dropUnofferedCode(OrderForm& form, const CodeOffer& codes)
{
    const std::string& chosen = form.promo_code_object_id;
    if (chosen.empty() || chosen == declinedPromoCode || codes.find(chosen))
        return false;
    forgetCode(form);
    return true;
}

} // namespace fuvo::checkout
