#pragma once

#include "app_framework/resources/strings.h"

namespace fuvo {

/// The texts that the app reads by key.
[[nodiscard]] app_framework::StringTable polishStrings();

} // namespace fuvo
