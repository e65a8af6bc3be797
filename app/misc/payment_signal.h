#pragma once

#include <string_view>

#include "app/config/config.h"

namespace fuvo {

/// What an address that the payment page loads says about the payment.
enum class PaymentSignal { none, success, error, inProgress };

/// The success and error markers count in the path only and the success hosts as the whole host, so that a return
/// address carried in a query says nothing.
[[nodiscard]] PaymentSignal readPaymentSignal(std::string_view url, const Config::Payment& settings);

} // namespace fuvo
