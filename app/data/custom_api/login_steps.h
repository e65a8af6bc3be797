#pragma once

#include "app/data/custom_api/request_layer.h"

// The requests of other topics that a login sends on its way.

namespace fuvo::custom_api {

/// Sends the pending consents to the backend.
void sendConsents(RequestLayer& layer, Completion completion);

/// Counts this login in the user's activity record, which it finds or creates first. It reports nothing.
void recordLogin(RequestLayer& layer);

} // namespace fuvo::custom_api
