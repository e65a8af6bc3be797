#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace fuvo {

class TempData;

/// The labels of the store sections. The backend may rename the two seasonal ones; such a name is kept for the run.
class AvailabilityTagData {
public:
    explicit AvailabilityTagData(const TempData& tempData);

    /// Empty for a tag that has no label.
    [[nodiscard]] std::string get(std::string_view tag);

private:
    const TempData& tempData_;
    std::map<std::string_view, std::string> labels_;
};

} // namespace fuvo
