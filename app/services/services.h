/*
 * Gathers the small services into one aggregate. Several of them, such as Schedule and Products,
 * hold references to objects passed in at construction, and those objects must outlive it.
 */
#pragma once

#include "app/services/analytics.h"
#include "app/services/categories.h"
#include "app/services/delivery.h"
#include "app/services/list_manager.h"
#include "app/services/loyalty_card.h"
#include "app/services/notification_from_store.h"
#include "app/services/onboarding.h"
#include "app/services/product_options.h"
#include "app/services/products.h"
#include "app/services/promo.h"
#include "app/services/schedule.h"
#include "app/services/user_preferences.h"
#include "app/services/waiting_time.h"

namespace fuvo {

/// The small services, as `app.services` holds them.
struct Services {
    // Members are initialised in this order and destroyed in reverse; the initialisers of the
    // aggregate must follow the same order.
    Analytics analytics;
    ListManager list_manager;
    UserPreferences user_preferences;
    Schedule schedule;
    Promo promo;
    ProductOptions product_options;
    Delivery delivery;
    Categories categories;
    LoyaltyCard loyalty_card;
    Onboarding onboarding;
    NotificationFromStore notification_from_store;
    Products products;
    WaitingTime waiting_time;
};

} // namespace fuvo
