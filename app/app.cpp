#include "app/app.h"

namespace fuvo {

namespace {

/// Takes the system's version into the settings, then fixes the one that the app shows and compares.
Config completeVersions(Config config, app_framework::DeviceUtil& device)
{
    config.appVersion = device.appVersion;
    if (device.isSimulator || device.isIos)
        device.appVersion = buildVersion;
    return config;
}

} // namespace

App::App(ui_framework::Ui& toolkit, app_framework::Printer& printer, Config settings)
    : Framework(toolkit, printer, {.enable = {.masterTab = true}, .passPhrase = settings.files_pass_phrase}),
      config(completeVersions(std::move(settings), deviceUtil))
{
}

App::~App() = default;

} // namespace fuvo
