#include "app_framework/data/cache.h"

namespace app_framework {

std::shared_ptr<void> Cache::find(const std::string& key, const std::type_info& type) const
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    const auto& [cached, expiry, isDropped] = found->second;
    if (isDropped || (expiry && clock_.now() > *expiry))
        return nullptr;
    return findLast(key, type);
}

std::shared_ptr<void> Cache::findLast(const std::string& key, const std::type_info& type) const
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    const CachedValue& cached = found->second.cached;
    return cached.value && *cached.type == type ? cached.value : nullptr;
}

void Cache::store(const std::string& key, CachedValue value, Duration duration)
{
    auto& entry = entries_[key];
    entry.cached = std::move(value);
    entry.isDropped = false;
    if (duration)
        entry.expiry = clock_.now() + *duration;
}

void Cache::drop(const std::string& key)
{
    if (const auto found = entries_.find(key); found != entries_.end())
        found->second.isDropped = true;
}

} // namespace app_framework
