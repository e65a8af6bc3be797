#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/data/records/address.h"
#include "app/data/records/promo_code.h"

namespace app_framework {
class JsonFiles;
}

// The services' plain JSON files. Loading one that is missing or damaged writes it anew, empty.

namespace fuvo {

/// The file "user_preferences".
struct StoredPreferences {
    std::vector<DeliveryAddress> address; ///< Oldest first.
    std::string default_store_object_id;  ///< The store that the app of one chain opens at start.
};

/// The file "onboarding": the tags of the one-time popups that were shown.
using ShownPopups = std::set<std::string>;

[[nodiscard]] StoredPreferences loadPreferences(app_framework::JsonFiles& files);
void savePreferences(app_framework::JsonFiles& files, const StoredPreferences& preferences);

[[nodiscard]] ShownPopups loadShownPopups(app_framework::JsonFiles& files);
void saveShownPopups(app_framework::JsonFiles& files, const ShownPopups& tags);

[[nodiscard]] PromoCodeList loadPromoCodes(app_framework::JsonFiles& files);
void savePromoCodes(app_framework::JsonFiles& files, const PromoCodeList& codes);

} // namespace fuvo
