/*
 * Creates an empty slot for every permitted name and afterwards only looks slots up. A name
 * without a slot is therefore a key outside the list, and the lookup throws. The start values go
 * through the same lookup, so the slots have to exist before the first `set`.
 */
#include "app/data/temp_data.h"

#include <stdexcept>

namespace fuvo {
namespace {

constexpr double defaultStoresDistance = 15;

// The keys differ in type by the value they carry; taking just their names lets them share one
// array.
template <class... Keys>
constexpr auto namesOf(Keys... keys)
{
    return std::array{keys.name...};
}

// A key of `temp` that is left out here compiles, but throws when it is used.
constexpr auto allowedNames = [] {
    using namespace temp;
    return namesOf(userObjectId, deviceName, deviceObjectId, storeObjectId, storeName, storeAddress, storeType,
                   storeProductsCategoryObjectId, storeUserObjectId, storeDeliveryType, storeProductsCategorySelected,
                   storeIsOpen, oneSignalPushId, pushToken, userIsVerified, verificationCodeSent, userMobileNumber,
                   privacyPolicyUrl, termsAndConditionsUrl, store, product, primaryDeliveryAddress,
                   primaryDeliveryLocation, selectedCategoryName, orderCollected, orderNotCollected, favoriteStore,
                   temporaryUsername, userDisplayName, newUser, primaryStoreObjectId, userDietPreferences,
                   featureZeroWaste, featureSections, featureThankYouPage, email, availabilityTag, storesDistance,
                   sectionsConfig, userActivityAddedToBasket, userActivityPurchaseCompleted);
}();

// `slots` deduces its constness, so one body serves both overloads of `slot`.
auto& findSlot(auto& slots, std::string_view name)
{
    const auto entry = slots.find(name);
    if (entry == slots.end())
        throw std::logic_error("Key not allowed: " + std::string{name});
    return entry->second;
}

} // namespace

TempData::TempData(std::string privacyPolicyUrl)
{
    for (const std::string_view name : allowedNames)
        slots_.try_emplace(name);

    set(temp::verificationCodeSent, false);
    set(temp::privacyPolicyUrl, std::move(privacyPolicyUrl));
    set(temp::favoriteStore, {});
    set(temp::temporaryUsername, true);
    set(temp::userDietPreferences, {});
    set(temp::storesDistance, defaultStoresDistance);
}

std::any& TempData::slot(std::string_view name)
{
    return findSlot(slots_, name);
}

const std::any& TempData::slot(std::string_view name) const
{
    return findSlot(slots_, name);
}

} // namespace fuvo
