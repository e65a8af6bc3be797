#pragma once

#include "app_framework/resources/strings.h"

namespace fuvo {

/// English texts, to be laid over the Polish table. The app does not offer the language yet.
[[nodiscard]] app_framework::StringTable englishStrings();

} // namespace fuvo
