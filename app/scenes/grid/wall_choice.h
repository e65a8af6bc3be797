#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/data/screen_params/feeds.h"

namespace fuvo {

/// Which wall the grid shows. It is kept for the run, since the way back from a store brings no params.
struct WallChoice {
    std::vector<std::string> storeIds;
    std::vector<std::string> tags;
    std::string tag;
    std::string name;
    std::vector<std::string> cuisineStoreIds; ///< Empty when no cuisine is chosen.

    void update(const GridParams& params)
    {
        storeIds = params.store_object_ids.value_or(storeIds);
        tags = params.tags.value_or(tags);
        if (params.tag && (!params.tags || params.tags->empty()))
            tags = {*params.tag};
        tag = params.tag.value_or(tag);
        name = params.name.value_or(name);
        cuisineStoreIds = params.filtered_store_object_ids.value_or(cuisineStoreIds);
    }

    bool operator==(const WallChoice&) const = default;

    [[nodiscard]] bool isOfCuisine(const std::string& storeId) const
    {
        return cuisineStoreIds.empty() || std::ranges::find(cuisineStoreIds, storeId) != cuisineStoreIds.end();
    }
};

} // namespace fuvo
