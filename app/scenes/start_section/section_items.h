#pragma once

#include <string>
#include <vector>

namespace fuvo {

struct SectionsConfig;

/// One tile of the section screen.
struct SectionItem {
    std::string label;
    std::string image;
    std::string tag;
    double distance = 0; ///< The search radius in kilometres.
    bool is_active = false;
};

/// The tiles in their order. `usualVekLabel` serves when the configuration turns that section on without naming it.
[[nodiscard]] std::vector<SectionItem> sectionItems(const SectionsConfig& sections, const std::string& usualVekLabel);

} // namespace fuvo
