/*
 * Ties names to factories, so that a screen can be opened by a string and is built only when its
 * factory runs. registerScreens goes through the list once, and add tells from the base class
 * whether a name goes to the fragments or to the scenes. The list must be in place before the
 * first navigation, which RunningApp queues after this call. The factories keep a reference to the
 * app, so it must outlive them.
 */
#include "app/start_up/screen_registry.h"

#include "app/fragments/basket/basket.h"
#include "app/fragments/product/product.h"
#include "app/fragments/reward/reward.h"
#include "app/fragments/store_info/store_info.h"
#include "app/fragments/store_search/store_search.h"
#include "app/scenes/_refresh/_refresh.h"
#include "app/scenes/basket/basket.h"
#include "app/scenes/category/category.h"
#include "app/scenes/checkout/checkout.h"
#include "app/scenes/dev/dev.h"
#include "app/scenes/force_update/force_update.h"
#include "app/scenes/grid/grid.h"
#include "app/scenes/home/home.h"
#include "app/scenes/iframe/iframe.h"
#include "app/scenes/login/login.h"
#include "app/scenes/maintenance/maintenance.h"
#include "app/scenes/my_account/my_account.h"
#include "app/scenes/my_account_settings/my_account_settings.h"
#include "app/scenes/my_location/my_location.h"
#include "app/scenes/news/news.h"
#include "app/scenes/order/order.h"
#include "app/scenes/orders/orders.h"
#include "app/scenes/orders_history/orders_history.h"
#include "app/scenes/password_reset/password_reset.h"
#include "app/scenes/promo_codes/promo_codes.h"
#include "app/scenes/register/register.h"
#include "app/scenes/rewards/rewards.h"
#include "app/scenes/rewards_redeemed/rewards_redeemed.h"
#include "app/scenes/splash/splash.h"
#include "app/scenes/start_search_type/start_search_type.h"
#include "app/scenes/start_section/start_section.h"
#include "app/scenes/store/store.h"
#include "app/scenes/stores/stores.h"
#include "app/scenes/thank_you/thank_you.h"
#include "app/screen/fragment.h"
#include "app/screen/scene.h"

namespace fuvo {

namespace {

// A type that is not a Screen is turned away at compile time. The type also needs a constructor
// that takes the app and the container.
template <std::derived_from<Screen> Controller>
void add(App& app, std::string name)
{
    // The container's type is left open, so that one lambda can serve both mapFragment and
    // mapScene. The base is written with its namespace because Controller alone means the template
    // parameter here.
    const auto make = [&app](auto& container) -> std::unique_ptr<app_framework::Controller> {
        return std::make_unique<Controller>(app, container);
    };
    // Decided at compile time, so the name is moved once. What is not a Fragment is mapped as a
    // scene, with no further check.
    if constexpr (std::derived_from<Controller, Fragment>)
        app.mapFragment(std::move(name), make);
    else
        app.mapScene(std::move(name), make);
}

} // namespace

void registerScreens(App& app)
{
    // A fragment and a scene may share a name: "basket" comes again among the scenes, through the
    // other mapping call.
    add<BasketFragment>(app, "basket");
    add<ProductFragment>(app, "product");
    add<RewardFragment>(app, "reward");
    add<StoreInfoFragment>(app, "store_info");
    add<StoreSearchFragment>(app, "store_search");

    add<RefreshScene>(app, "_refresh");
    add<BasketScene>(app, "basket");
    add<CategoryScene>(app, "category");
    add<CheckoutScene>(app, "checkout");
    add<DevScene>(app, "dev");
    add<ForceUpdateScene>(app, "force_update");
    add<GridScene>(app, "grid");
    add<HomeScene>(app, "home");
    add<IframeScene>(app, "iframe");
    add<LoginScene>(app, "login");
    add<MaintenanceScene>(app, "maintenance");
    add<MyAccountScene>(app, "my_account");
    add<MyAccountSettingsScene>(app, "my_account_settings");
    add<MyLocationScene>(app, "my_location");
    add<NewsScene>(app, "news");
    add<OrderScene>(app, "order");
    add<OrdersScene>(app, "orders");
    add<OrdersHistoryScene>(app, "orders_history");
    add<PasswordResetScene>(app, "password_reset");
    add<PromoCodesScene>(app, "promo_codes");
    add<RegisterScene>(app, "register");
    add<RewardsScene>(app, "rewards");
    add<RewardsRedeemedScene>(app, "rewards_redeemed");
    // RunningApp goes to this name first, so the two strings must stay the same.
    add<SplashScene>(app, "splash");
    add<StartSearchTypeScene>(app, "start_search_type");
    add<StartSectionScene>(app, "start_section");
    add<StoreScene>(app, "store");
    add<StoresScene>(app, "stores");
    add<ThankYouScene>(app, "thank_you");
}

} // namespace fuvo
