#pragma once

#include <chrono>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/services/wall_clock.h"

namespace app_framework {

/// A value of any type, or none.
struct CachedValue {
    std::shared_ptr<void> value;
    const std::type_info* type = nullptr;

    /// False, an empty optional and a null pointer count as no value.
    template <class T>
    [[nodiscard]] static CachedValue of(T value)
    {
        if constexpr (std::same_as<T, bool> || (std::is_class_v<T> && std::is_constructible_v<bool, T>)) {
            if (!value)
                return {};
        }
        return {std::make_shared<T>(std::move(value)), &typeid(T)};
    }
};

/// Answers by key, in memory for the run. Every reader gets the same record, not a copy. A value stored without a
/// duration inherits the expiry that its key was given earlier. An answer that has expired or been dropped is no longer
/// given for a request, but stays at hand for a reader to whom an old answer is better than none.
class Cache {
public:
    using Duration = std::optional<std::chrono::seconds>;

    explicit Cache(const platform::WallClock& clock) : clock_(clock) {}

    template <class T>
    [[nodiscard]] std::shared_ptr<T> get(const std::string& key)
    {
        return std::static_pointer_cast<T>(find(key, typeid(T)));
    }

    /// The value last stored under the key, at any age and also after it was dropped; forgotten only by `clear`.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> last(const std::string& key) const
    {
        return std::static_pointer_cast<T>(findLast(key, typeid(T)));
    }

    template <class T>
    void set(const std::string& key, T value, Duration duration = {})
    {
        store(key, CachedValue::of(std::move(value)), duration);
    }

    /// Forgets every value and expiry.
    void clear() { entries_.clear(); }

private:
    friend class Api;

    struct Entry {
        CachedValue cached;
        std::optional<platform::Timestamp> expiry;
        bool isDropped = false;
    };

    [[nodiscard]] std::shared_ptr<void> find(const std::string& key, const std::type_info& type) const;
    [[nodiscard]] std::shared_ptr<void> findLast(const std::string& key, const std::type_info& type) const;
    void store(const std::string& key, CachedValue value, Duration duration = {});
    /// Requests read the key afresh until a value is stored under it again.
    void drop(const std::string& key);

    const platform::WallClock& clock_;
    std::map<std::string, Entry> entries_;
};

} // namespace app_framework
