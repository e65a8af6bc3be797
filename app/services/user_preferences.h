#pragma once

#include <type_traits>

#include "app/data/local_files.h"

namespace fuvo {

namespace preferences {
inline constexpr auto address = &StoredPreferences::address;
inline constexpr auto default_store_object_id = &StoredPreferences::default_store_object_id;
} // namespace preferences

/// The remembered delivery addresses and the default store, kept between runs: `get(preferences::address)`.
class UserPreferences {
public:
    explicit UserPreferences(app_framework::JsonFiles& files);

    /// Passes over an address without a city or street, and one at the point of a remembered one.
    void addAddress(const DeliveryAddress& address);
    [[nodiscard]] int countAddresses() const { return static_cast<int>(stored_.address.size()); }

    template <class Value>
    [[nodiscard]] const Value& get(Value StoredPreferences::*key) const
    {
        return stored_.*key;
    }

    template <class Value>
    void set(Value StoredPreferences::*key, std::type_identity_t<Value> value)
    {
        stored_.*key = std::move(value);
        savePreferences(files_, stored_);
    }

    void clear();

private:
    app_framework::JsonFiles& files_;
    StoredPreferences stored_;
};

} // namespace fuvo
