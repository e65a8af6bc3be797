#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/data/records/address.h"
#include "app/data/records/product.h"
#include "app/data/records/remote_config.h"
#include "app/data/records/store.h"
#include "app/data/records/user.h"

namespace fuvo {

/// Names a value of the temporary data and carries its type.
template <class Value>
struct TempKey {
    std::string_view name;
};

namespace temp {

// The customer, as the login leaves them.
inline constexpr TempKey<std::string> userObjectId{"userObjectId"};
inline constexpr TempKey<bool> userIsVerified{"userIsVerified"};
inline constexpr TempKey<bool> verificationCodeSent{"verificationCodeSent"};
inline constexpr TempKey<double> userMobileNumber{"userMobileNumber"};
inline constexpr TempKey<std::string> userDisplayName{"userDisplayName"};
/// True, as at start, for the anonymous device account, which alone has `email` set.
inline constexpr TempKey<bool> temporaryUsername{"temporaryUsername"};
inline constexpr TempKey<std::string> email{"email"};
inline constexpr TempKey<std::vector<std::string>> userDietPreferences{"userDietPreferences"};
inline constexpr TempKey<std::vector<FavoriteStoreEntry>> favoriteStore{"favoriteStore"};
inline constexpr TempKey<DeliveryAddress> primaryDeliveryAddress{"primaryDeliveryAddress"};
inline constexpr TempKey<std::optional<GeoPoint>> primaryDeliveryLocation{"primaryDeliveryLocation"};
inline constexpr TempKey<int> orderCollected{"orderCollected"};
inline constexpr TempKey<int> orderNotCollected{"orderNotCollected"};
inline constexpr TempKey<bool> newUser{"newUser"};
inline constexpr TempKey<bool> userActivityAddedToBasket{"userActivityAddedToBasket"};
inline constexpr TempKey<bool> userActivityPurchaseCompleted{"userActivityPurchaseCompleted"};

// This install.
inline constexpr TempKey<std::string> deviceName{"deviceName"};
inline constexpr TempKey<std::string> deviceObjectId{"deviceObjectId"};
inline constexpr TempKey<std::string> oneSignalPushId{"oneSignalPushId"};
inline constexpr TempKey<std::string> pushToken{"pushToken"};

// The open store.
inline constexpr TempKey<StorePtr> store{"store"};
inline constexpr TempKey<std::string> storeObjectId{"storeObjectId"};
inline constexpr TempKey<std::string> storeUserObjectId{"storeUserObjectId"};
inline constexpr TempKey<std::string> storeName{"storeName"};
inline constexpr TempKey<std::string> storeAddress{"storeAddress"};
inline constexpr TempKey<StoreDeliveryTypes> storeDeliveryType{"storeDeliveryType"};
inline constexpr TempKey<bool> storeIsOpen{"storeIsOpen"};
inline constexpr TempKey<std::string> storeProductsCategoryObjectId{"storeProductsCategoryObjectId"};
inline constexpr TempKey<std::string> storeProductsCategorySelected{"storeProductsCategorySelected"};
inline constexpr TempKey<ProductPtr> product{"product"};
/// Reserved for a store to open directly after the login; nothing writes or reads it.
inline constexpr TempKey<std::string> primaryStoreObjectId{"primaryStoreObjectId"};

// What was picked on the section screen and in the feeds.
inline constexpr TempKey<std::string> availabilityTag{"availabilityTag"};
/// The search radius in kilometres; 15 at start.
inline constexpr TempKey<double> storesDistance{"storesDistance"};
inline constexpr TempKey<std::string> storeType{"storeType"};
inline constexpr TempKey<std::string> selectedCategoryName{"selectedCategoryName"};

// The remote configuration.
inline constexpr TempKey<std::string> privacyPolicyUrl{"privacyPolicyUrl"};
inline constexpr TempKey<std::string> termsAndConditionsUrl{"termsAndConditionsUrl"};
inline constexpr TempKey<bool> featureZeroWaste{"featureZeroWaste"};
inline constexpr TempKey<bool> featureSections{"featureSections"};
inline constexpr TempKey<bool> featureThankYouPage{"featureThankYouPage"};
inline constexpr TempKey<SectionsConfig> sectionsConfig{"sectionsConfig"};

} // namespace temp

/// What screens, services and the API layer pass to each other, in memory for the run. It holds the keys of `temp`
/// and throws for any other.
class TempData {
public:
    /// `privacyPolicyUrl` serves until the remote configuration names another page.
    explicit TempData(std::string privacyPolicyUrl);

    /// The stored value itself, good until the key is unset; for an absent one, empty, 0 or false.
    template <class Value>
    [[nodiscard]] const Value& get(TempKey<Value> key) const
    {
        static const Value absent{};
        const Value* value = std::any_cast<Value>(&slot(key.name));
        return value ? *value : absent;
    }

    template <class Value>
    [[nodiscard]] bool has(TempKey<Value> key) const
    {
        return slot(key.name).has_value();
    }

    template <class Value>
    void set(TempKey<Value> key, std::type_identity_t<Value> value)
    {
        edit(key) = std::move(value);
    }

    /// The values that the keys had at start do not come back.
    template <class... Values>
    void unset(TempKey<Values>... keys)
    {
        (slot(keys.name).reset(), ...);
    }

    template <class Element>
    void add(TempKey<std::vector<Element>> key, std::type_identity_t<Element> element)
    {
        edit(key).push_back(std::move(element));
    }

    template <class Element>
    void clear(TempKey<std::vector<Element>> key)
    {
        edit(key).clear();
    }

    /// Removes every equal element.
    template <class Element>
    void remove(TempKey<std::vector<Element>> key, std::type_identity_t<Element> element)
    {
        std::erase(edit(key), element);
    }

private:
    template <class Value>
    Value& edit(TempKey<Value> key)
    {
        std::any& stored = slot(key.name);
        return stored.has_value() ? std::any_cast<Value&>(stored) : stored.emplace<Value>();
    }

    [[nodiscard]] std::any& slot(std::string_view name);
    [[nodiscard]] const std::any& slot(std::string_view name) const;

    std::map<std::string_view, std::any> slots_;
};

} // namespace fuvo
