/*
 * Holds the rules for an address as plain functions without state: what the form starts with, when
 * it may be saved and how a looked-up candidate completes it.
 */
#include "app/scenes/my_location/address_rules.h"

#include <string_view>

namespace fuvo {

DeliveryAddress formFor(const DeliveryAddress& current, bool acceptsTerms, bool acceptsMarketing)
{
    return {.city = current.city,
            .street = current.street,
            .building_number = current.building_number,
            .flat_number = current.flat_number,
            .phone_number = current.phone_number,
            .notes = current.notes,
            .agreement_is_on = acceptsTerms,
            .marketing_agreement_is_on = acceptsMarketing};
}

bool canBeSaved(const DeliveryAddress& form)
{
    // The city, the street and the terms decide; the building number, the phone and marketing may
    // be missing.
    return !form.city.empty() && !form.street.empty() && form.agreement_is_on != false;
}

bool isPostcode(const std::string& text)
{
    // Six bytes are needed: "00-950" passes, "00950" with five does not.
    return text.size() == std::string_view{"XX-XXX"}.size();
}

DeliveryAddress correctedBy(const AddressCandidate& candidate, DeliveryAddress form)
{
    // An empty value found leaves the customer's own text in place. The flat, phone and notes are
    // never replaced.
    const auto take = [](std::string& field, const std::string& found) {
        if (!found.empty())
            field = found;
    };
    take(form.city, candidate.city);
    take(form.street, candidate.street);
    take(form.building_number, candidate.building_number);
    take(form.postcode, candidate.postcode);
    return form;
}

} // namespace fuvo
