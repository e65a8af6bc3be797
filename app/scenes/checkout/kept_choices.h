#pragma once

#include <vector>

#include "app/scenes/checkout/amounts.h"

// The checkout is built anew when the customer comes back from their address or their codes. What they chose and typed
// on it comes back with them, unless it no longer holds.

namespace fuvo::checkout {

/// The checkout as the customer left it.
struct KeptChoices {
    OrderForm form;
    /// The saved address as it stood then, which tells what the address screen has changed since.
    DeliveryAddress savedAddress;
    /// The promo codes that the backend would not take for this order, by objectId.
    std::vector<std::string> refusedCodes;
};

/// Why a chosen time did not come back.
enum class LostTime {
    none,
    passed,
    withdrawn, ///< The store no longer offers that kind of completion.
};

/// Whether the chosen time of day has come. A date, or days, do not pass while their day lasts. The backend refuses
/// by the same rule (backend/cloud/schedules.js), and tests/store_times.json holds the cases of both.
[[nodiscard]] bool hasPassed(const OrderForm& form, Timestamp now);

/// Takes into a new form, built for the same store, the completion with its time, date or days, the code, the invoice
/// switch, the company data, and the phone and the name unless the address screen has saved others since. A time of
/// day that has passed is left behind, and so is a completion that the store no longer offers.
[[nodiscard]] LostTime bringBack(OrderForm& form, const KeptChoices& kept, const std::vector<CompletionType>& offered,
                                 Timestamp now);

/// Drops the chosen code when the customer can no longer use it. Answers whether it did.
bool dropUnofferedCode(OrderForm& form, const CodeOffer& codes);

} // namespace fuvo::checkout
