#pragma once

#include "app_framework/resources/strings.h"

namespace fuvo {

/// The keys of the Polish table in English. The app does not offer the language yet.
[[nodiscard]] app_framework::StringTable englishStrings();

} // namespace fuvo
