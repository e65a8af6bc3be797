#pragma once

#include "app/config/config.h"
#include "app/data/backend_connection.h"
#include "app/misc/error_logger.h"
#include "app_framework/framework.h"
#include "app_framework/utils/typed_slots.h"

#include <string>

namespace fuvo {

/// The framework with the app's services under their registry names. They are built in the order of the members.
class App : public app_framework::Framework {
public:
    App(ui_framework::Ui& toolkit, app_framework::Printer& printer, Config settings);
    ~App() override;

    const Config config;
    /// Screens need it only to drop the session token; requests go through `api`.
    BackendConnection backend{platform.http, config.api};
    ErrorLogger error_logger{platform, print};

    /// What a screen keeps for the run, since going back builds it anew. The screen declares a struct of its own:
    /// `app.remembered<GridMemory>().searchText`.
    template <class Memory>
    Memory& remembered()
    {
        return remembered_.get<Memory>();
    }

private:
    app_framework::TypedSlots remembered_;
};

} // namespace fuvo
