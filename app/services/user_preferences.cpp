/*
 * Reads the preferences from the files once, at construction, and writes the whole of stored_ back
 * after a change.
 */
#include "app/services/user_preferences.h"

#include <algorithm>

namespace fuvo {

UserPreferences::UserPreferences(app_framework::JsonFiles& files) : files_(files), stored_(loadPreferences(files)) {}

void UserPreferences::addAddress(const DeliveryAddress& address)
{
    // Addresses are compared by location alone, so a different spelling of the street does not
    // make a new one.
    const bool isKnown = std::ranges::count(stored_.address, address.location(), &DeliveryAddress::location) > 0;
    if (isKnown || address.city.empty() || address.street.empty())
        return;
    stored_.address.push_back(address);
    savePreferences(files_, stored_);
}

void UserPreferences::clear()
{
    stored_ = {};
    savePreferences(files_, stored_);
}

} // namespace fuvo
