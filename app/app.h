#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "app/config/config.h"
#include "app/data/availability_tag.h"
#include "app/data/backend_connection.h"
#include "app/data/save_data.h"
#include "app/data/temp_data.h"
#include "app/misc/agreements.h"
#include "app/misc/app_rating.h"
#include "app/misc/basket.h"
#include "app/misc/error_logger.h"
#include "app/misc/favorite_stores.h"
#include "app/misc/helper.h"
#include "app/misc/online_payments.h"
#include "app/misc/orders.h"
#include "app/misc/promo_codes.h"
#include "app/misc/stores.h"
#include "app/services/services.h"
#include "app_framework/framework.h"
#include "app_framework/utils/typed_slots.h"
#include "platform/services/inert_push_client.h"
#include "platform/services/zoned_clock.h"

namespace fuvo {

/// The framework with the app's services under their registry names. They are built in the order of the members.
class App : public app_framework::Framework {
    platform::InertPushClient noPush_;

public:
    /// The backend client and the crash reporter outlive the app object, so that the reporter can still tell of a
    /// module that failed to load, which leaves the app object unbuilt.
    App(ui_framework::Ui& toolkit, app_framework::Printer& printer, Config settings, BackendConnection& client,
        ErrorLogger& reporter);
    ~App() override;

    const Config config;
    /// The push service on a device, and a client that does nothing anywhere else.
    platform::PushClient& push = platform.info.environment == platform::Environment::device ? platform.push : noPush_;
    /// Screens need it only to drop the session token; requests go through `api`.
    BackendConnection& backend;
    /// The stores' own clock, whatever the phone's zone: their hours, the windows of products and categories, and the
    /// days and times of orders are read and shown by it.
    const platform::ZonedClock store_clock{platform.clock, config.store_time_zone};

    const std::string language;
    /// Started here, before the modules below load.
    ErrorLogger& error_logger;
    /// The open store's, once there is one.
    std::string currency = "pln";

    SaveData save_data;
    TempData temp_data;
    AvailabilityTagData availability_tag_data;
    TempHelper temp_helper;
    Stores stores;
    Services services;
    Basket store_basket;
    Orders orders;
    Agreements agreements;
    FavoriteStores favorite_stores;
    OnlinePayments online_payments;
    AppRating app_rating;
    PromoCodes promo_codes;

    /// Drops all that the app holds about the customer, in memory, on the device and in the install's tags at the push
    /// service, and whatever the services still await for them. The saved login and the session token are the API
    /// layer's to drop.
    void forgetCustomer();
    /// What an erasure has taken from the account goes from the app too: every consent now reads as refused, and
    /// nothing of it is shown again, while the customer stays logged in.
    void forgetErasedData();

    /// What a screen keeps for the run, since going back builds it anew. The screen declares a struct of its own:
    /// `app.remembered<GridMemory>().searchText`. It is the customer's, and starts again with the next one.
    template <class Memory>
    Memory& remembered()
    {
        Memory& memory = remembered_.get<Memory>();
        // Emptied in place, since a screen that is shown holds it.
        forgetters_.try_emplace(typeid(Memory), [&memory] { memory = Memory{}; });
        return memory;
    }

private:
    void forgetMemories();
    void forgetPushTags();

    app_framework::TypedSlots remembered_;
    std::map<std::type_index, std::function<void()>> forgetters_;
};

} // namespace fuvo
