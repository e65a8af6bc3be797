#pragma once

#include <map>

#include "ui_framework/ui/look.h"

namespace ui_framework {

/// A widget's styles by look and name. Each style is a set of options with the defaults filled in; see `inherit`.
template <class Style, class Options>
using StyleTable = std::map<Look, std::map<Style, Options>>;

} // namespace ui_framework
