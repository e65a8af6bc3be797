#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/requests/catalogue.h"

// What the feeds open their lists with. A scene that a banner names is given that banner's `Promote`, or nothing.

namespace fuvo {

/// For "grid". What is left out stays as it was at the last visit.
struct GridParams {
    std::optional<std::vector<std::string>> store_object_ids;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::string> tag;
    std::optional<std::string> name;
    std::optional<std::vector<std::string>> filtered_store_object_ids; ///< Empty when no cuisine is chosen.
};

/// For "stores".
struct StoresParams {
    std::optional<std::string> store_type; ///< "all" or one type; that of the last visit when left out.
    bool set_focus = false;                ///< Opens the keyboard once the screen is shown.
    /// How the opener looks for its stores; the list looks so itself while no search has found any.
    std::optional<StoresQuery> search;
};

/// For "iframe", which also takes the `url` of a banner.
struct IframeParams {
    std::string url;
};

} // namespace fuvo
