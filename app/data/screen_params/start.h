#pragma once

#include <string>

#include "app/data/records/remote_config.h"

// What the screens of the start-up road are opened with.

namespace fuvo {

/// For "splash".
struct SplashParams {
    bool ignor_config = false; ///< Skips the maintenance and version checks.
};

/// For "maintenance".
struct MaintenanceParams {
    std::string maintenance_info;
};

/// For "force_update".
struct ForceUpdateParams {
    MinimumAppVersion data;
};

/// For "start_section".
struct StartSectionParams {
    std::string goTo; ///< The scene to open after the choice; the section's feed when empty.
};

/// For "my_location".
struct MyLocationParams {
    bool show_all_fields = false; ///< Also asks for the phone number and a note for the courier.
    std::string goTo;             ///< After saving, the history is emptied and this scene opens.
};

} // namespace fuvo
