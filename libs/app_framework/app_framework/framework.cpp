/*
 * Assembles the services around the director and plugs the framework into the toolkit as overlay
 * handler and print output, until the destructor unplugs it.
 */
#include "app_framework/framework.h"

#include <functional>
#include <stdexcept>

#include "ui_framework/ui.h"

namespace app_framework {

namespace {

FrameworkConfig configure(const DeviceUtil& device, std::string_view os)
{
    // The device's own values go in first, so that `setOs` can override them.
    FrameworkConfig config{.isAndroid = device.isAndroid, .isIos = device.isIos, .isTv = device.isTv};
    config.setOs(os);
    return config;
}

} // namespace

Framework::Framework(ui_framework::Ui& toolkit, Printer& printer, const FrameworkOptions& options)
    : Director(toolkit.platform, printer, configure({toolkit.platform, toolkit.print}, options.os)),
      ui(toolkit),
      enabled(options.enable),
      deviceUtil(platform, ui.print),
      helper(platform),
      cache(platform.clock),
      api(cache, print),
      files(platform.files, options.passPhrase)
{
    if ((enabled.masterTab || enabled.masterSide) && !ui.isActive())
        throw std::logic_error("Please init ui framework first!");
    if (enabled.templateAssetPage)
        templateAssetPage.emplace(AssetPageTemplate{ui});

    // Set after the check that throws, because a constructor that throws never runs the destructor
    // that clears this pointer.
    ui.overlays = this;
    ui.print.setOutput(std::ref(print));
    platform.system.setHomeIndicatorAutoHidden(true);
}

Framework::~Framework()
{
    // The toolkit outlives this object and must not keep pointing at it.
    ui.print.setOutput({});
    ui.overlays = nullptr;
}

} // namespace app_framework
