#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/store.h"

namespace fuvo {

struct CuisineEntry {
    std::string tag; ///< As it stands in a store's `category`.
    std::string name;

    bool operator==(const CuisineEntry&) const = default;
};

/// The names of the cuisines, and which of them the stores of the last search offer.
class Categories {
public:
    /// Empty for a tag that the app does not know.
    [[nodiscard]] static std::string getName(std::string_view tag);

    /// The known cuisines on offer, in the app's own order.
    [[nodiscard]] const std::vector<CuisineEntry>& getAll() const { return present_; }
    void setup(const StoreList& stores);

private:
    std::vector<CuisineEntry> present_;
};

} // namespace fuvo
