#pragma once

#include "app_framework/data/request_catalogue.h"

namespace fuvo {

class App;

/// Loads the API layer: answers the request functions, for `app.api.setUp`.
[[nodiscard]] app_framework::RequestCatalogue loadCustomApi(App& app);

} // namespace fuvo
