/*
 * Hands one shared request layer to the registry, lets each topic add its requests there, and
 * answers the filled catalogue.
 */
#include "app/data/custom_api/custom_api.h"

#include "app/app.h"
#include "app/data/custom_api/request_layer.h"

namespace fuvo {

app_framework::RequestCatalogue loadCustomApi(App& app)
{
    custom_api::Registry registry{std::make_shared<custom_api::RequestLayer>(app)};
    addStoreRequests(registry);
    addMenuRequests(registry);
    addFeedRequests(registry);
    addOrderRequests(registry);
    addLoginRequests(registry);
    addAccountRequests(registry);
    addActivityRequests(registry);
    addLoyaltyRequests(registry);
    addAddressRequests(registry);
    // A member is not moved on return by itself.
    return std::move(registry.catalogue);
}

} // namespace fuvo
