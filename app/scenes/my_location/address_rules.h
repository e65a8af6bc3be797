#pragma once

#include "app/data/records/address.h"

// What the address form saves.

namespace fuvo {

/// The form's fields of the customer's address. The postcode and the place are looked up anew, and what the checkout
/// has added stays behind.
[[nodiscard]] DeliveryAddress formFor(const DeliveryAddress& current, bool acceptsTerms, bool acceptsMarketing);

[[nodiscard]] bool canBeSaved(const DeliveryAddress& form);

/// Only the length of "XX-XXX" is asked for.
[[nodiscard]] bool isPostcode(const std::string& text);

/// The form with whatever the candidate knows better.
[[nodiscard]] DeliveryAddress correctedBy(const AddressCandidate& candidate, DeliveryAddress form);

} // namespace fuvo
