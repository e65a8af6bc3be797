#pragma once

#include <string>
#include <vector>

#include "app/misc/collaborators.h"
#include "app/scenes/checkout/amounts.h"
#include "app/scenes/checkout/order_options.h"
#include "app/ui/checkout_rows.h"
#include "app/ui/order_summary_popup.h"

// The order form in the customer's words.

namespace fuvo {
class TempHelper;
}

namespace fuvo::checkout {

using app_framework::Strings;

[[nodiscard]] std::string titleOf(DeliveryType kind, const Strings& strings);
[[nodiscard]] std::string titleOf(CompletionType type);
[[nodiscard]] std::string titleOf(PaymentMethod method);

[[nodiscard]] std::string minimumOrderHint(double shortfall);
[[nodiscard]] std::string freeDeliveryHint(double shortfall);
[[nodiscard]] std::string storeDescription(const Store& store, const std::string& waitingTime);

[[nodiscard]] CheckoutRowParams addressRow(const DeliveryAddress& address, const Strings& strings);
[[nodiscard]] CheckoutRowParams phoneRow(const DeliveryAddress& address);
[[nodiscard]] CheckoutRowParams nameRow(const DeliveryAddress& address);
[[nodiscard]] CheckoutRowParams companyRow(const DeliveryAddress& address);
[[nodiscard]] CheckoutRowParams kindRow(DeliveryType kind, const OrderOptions& options, const Strings& strings);
[[nodiscard]] CheckoutRowParams completionRow(const OrderForm& form, const OrderOptions& options,
                                              const TempHelper& helper);
[[nodiscard]] CheckoutRowParams paymentRow(const OrderForm& form, const OrderOptions& options, const Strings& strings);
/// Null for no code.
[[nodiscard]] CheckoutRowParams codeRow(const PromoCodeRedeemed* code);

/// The amounts, a line each, ending with the sum.
[[nodiscard]] std::vector<std::string> summaryLines(const OrderForm& form);
[[nodiscard]] OrderSummary confirmationOf(const OrderForm& form, const Strings& strings);

/// A paragraph of the regulations with the store's own facts in place of its placeholders.
[[nodiscard]] std::string regulationText(std::string text, const Store& store);

} // namespace fuvo::checkout
