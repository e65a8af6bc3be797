#include "app_framework/data/cache.h"

namespace app_framework {

std::shared_ptr<void> Cache::find(const std::string& key, const std::type_info& type)
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    auto& [cached, expiry] = found->second;
    if (expiry && clock_.now() > *expiry)
        cached = {};
    return cached.value && *cached.type == type ? cached.value : nullptr;
}

void Cache::store(const std::string& key, CachedValue value, Duration duration)
{
    auto& entry = entries_[key];
    entry.cached = std::move(value);
    if (duration)
        entry.expiry = clock_.now() + *duration;
}

} // namespace app_framework
