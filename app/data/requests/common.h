#pragma once

#include <string>

#include "app_framework/data/request.h"

// The requests that `app.api.get` runs, by topic. In a query an empty text stands for a value that is not given.

namespace fuvo {

using app_framework::ApiError;
using app_framework::NoQuery;
using app_framework::NoResult;

/// Why a cloud function said no, such as "store_is_closed"; empty when no answer came.
struct Refusal {
    std::string name;
    /// The API layer has already told the customer why, so the caller need say nothing more.
    bool isCustomerTold = false;
};

namespace requests {
using app_framework::Request;
}

} // namespace fuvo
