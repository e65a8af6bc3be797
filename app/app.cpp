/*
 * Builds the app object and drops the customer's state when told to. The helpers at the top fix
 * the version, language and crash reporter while the constructor's initializers run, so members
 * built later can rely on them. forgetCustomer and forgetErasedData differ in how much they drop,
 * but both end in the same clearing of the cache, the screens' memories and the push tags.
 */
#include "app/app.h"

#include "app/data/strings_pl.h"

namespace fuvo {

namespace {

/// Takes the system's version into the settings, then fixes the one that the app shows and compares.
Config completeVersions(Config config, app_framework::DeviceUtil& device)
{
    // The system's version must be copied before the next step overwrites it. On a simulator or
    // iOS, device.appVersion then becomes "2.4.8" while config.appVersion keeps what the system
    // reported.
    config.appVersion = device.appVersion;
    if (device.isSimulator || device.isIos)
        device.appVersion = buildVersion;
    return config;
}

/// The interface is Polish whatever the device's language.
std::string activatePolish(app_framework::Strings& strings)
{
    const std::string code = "pl";
    strings.setDefaultLanguage(code, polishStrings());
    strings.setLanguage(code);
    return code;
}

/// Reports go with the backend client, so that a logged-in customer's carry the session.
ErrorLogger& started(ErrorLogger& reporter, const BackendConnection& backend)
{
    reporter.start({.parse = &backend, .custom_data = "vantu app"});
    return reporter;
}

// The helper is captured by reference, so the returned function must not outlive it.
std::function<std::string()> idSource(app_framework::Helper& helper)
{
    return [&helper] { return helper.guidGenerate().value(); };
}

} // namespace

// The base is built first, so the pass phrase is read before settings is moved into config, and
// deviceUtil, files and strings already exist for the members. A new member that takes another one
// must be declared after it in the class, since that order counts and not the one written here.
App::App(ui_framework::Ui& toolkit, app_framework::Printer& printer, Config settings, BackendConnection& client,
         ErrorLogger& reporter)
    : Framework(toolkit, printer, {.enable = {.masterTab = true}, .passPhrase = settings.files_pass_phrase}),
      config(completeVersions(std::move(settings), deviceUtil)),
      backend(client),
      language(activatePolish(strings)),
      error_logger(started(reporter, backend)),
      save_data(files, platform.credentials, platform.info, idSource(helper)),
      temp_data(config.privacy_policy_url),
      availability_tag_data(temp_data),
      temp_helper(store_clock, platform.info.environment, print),
      stores(store_clock),
      services{.user_preferences = UserPreferences{files},
               .schedule = Schedule{temp_helper},
               .product_options = ProductOptions{api, currency, store_clock},
               .delivery = Delivery{temp_data},
               .loyalty_card = LoyaltyCard{api, save_data},
               .onboarding = Onboarding{files, ui, print},
               .notification_from_store = NotificationFromStore{api, ui, strings, temp_data, stores},
               .products = Products{store_clock}},
      store_basket(api, ui, strings, services.analytics, currency, idSource(helper)),
      orders(api, *this, ui),
      agreements(push, platform.clock),
      favorite_stores(temp_data, api, ui, strings),
      online_payments(api, ui, config.payment),
      app_rating(ui, strings, save_data, config),
      promo_codes(files, api, platform.clock)
{
}

App::~App() = default;

void App::forgetCustomer()
{
    // With the two activity flags gone, the next customer's milestones are sent again.
    temp_data.unset(temp::userObjectId, temp::deviceObjectId, temp::userIsVerified, temp::userMobileNumber,
                    temp::userDisplayName, temp::email, temp::primaryDeliveryAddress, temp::primaryDeliveryLocation,
                    temp::orderCollected, temp::orderNotCollected, temp::newUser, temp::userActivityAddedToBasket,
                    temp::userActivityPurchaseCompleted);
    temp_data.clear(temp::userDietPreferences);
    // Set to true and not removed, to match the value with which registerUser creates an account.
    temp_data.set(temp::temporaryUsername, true);
    // Without a saved activity id, the next recordLogin looks for the new customer's own record
    // and does not update the last one's.
    save_data.unset(saved::userObjectId, saved::userActivityObjectId);

    services.user_preferences.clear();
    services.loyalty_card.forgetCustomer();
    services.notification_from_store.setInitialState({});
    store_basket.clearBasket();
    orders.forgetCustomer();
    agreements.forgetCustomer();
    favorite_stores.forgetCustomer();
    promo_codes.forgetCustomer();
    stores.forgetSearch();
    cache.clear();
    forgetMemories();
    forgetPushTags();
}

// The ids, the address, the basket and the orders stay, because the customer is still logged in.
void App::forgetErasedData()
{
    agreements.setInitialStateRegulation(false);
    agreements.setInitialStateMarketing(false);
    agreements.setInitialStateMarketingPush(false);
    favorite_stores.forgetCustomer();
    services.notification_from_store.setInitialState({});
    cache.clear();
    forgetMemories();
    forgetPushTags();
}

// The entries stay in the map after they run, so a screen's memory is emptied again at the next
// call.
void App::forgetMemories()
{
    for (const auto& [type, forget] : forgetters_)
        forget();
}

/// The topics of the stores that the customer follows are the backend's to take off with the push id.
void App::forgetPushTags()
{
    // City, latitude and longitude are the tags that adoptAddress sets; a tag added there belongs
    // here too.
    for (const std::string_view tag : {std::string_view{"city"}, std::string_view{"latitude"},
                                       std::string_view{"longitude"}, agreement_tags::marketingPush})
        push.deleteTag(std::string{tag});
}

} // namespace fuvo
