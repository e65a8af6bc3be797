#pragma once

#include "app_framework/data/api.h"
#include "app_framework/data/cache.h"
#include "app_framework/data/json_files.h"
#include "app_framework/debug/printer.h"
#include "app_framework/engine/director.h"
#include "app_framework/resources/strings.h"
#include "app_framework/utils/device_util.h"
#include "app_framework/utils/helper.h"

namespace ui_framework {
class Ui;
}

namespace app_framework {

class AssetPage;
class MasterSide;
class MasterTab;
class ObservableModel;
struct AssetPageCallbacks;
struct AssetPageStyle;
struct MasterSideOptions;
struct MasterTabOptions;
enum class ModelType;

/// Makes detail pages for a TV. It needs the toolkit's tiles, scroll view and loader.
struct AssetPageTemplate {
    /// `options` stand in for the style on this page alone.
    AssetPage& create(platform::Group& container, AssetPageCallbacks controler, AssetPageStyle options) const;
    void setStyle(AssetPageStyle changes) const;
    [[nodiscard]] AssetPageStyle& getStyle() const;

    ui_framework::Ui& ui;
};

struct FrameworkOptions {
    /// The components that an app has to ask for. The services below cost nothing unused, so they are always there.
    struct Enable {
        bool masterTab = false;
        bool masterSide = false;
        bool templateAssetPage = false;
    };

    std::string os; ///< Forces "ios", "android" or "androidtv".
    Enable enable;
    std::string passPhrase; ///< For scrambled files.
};

/// The director's operations and the framework's services under one name. An app derives from it to add its own.
/// It takes over the stage: destroying it clears everything that is drawn.
class Framework : public Director {
public:
    Framework(ui_framework::Ui& toolkit, Printer& printer, const FrameworkOptions& options = {});
    ~Framework() override;

    ui_framework::Ui& ui;
    const FrameworkOptions::Enable enabled;
    DeviceUtil deviceUtil;
    Helper helper;
    Cache cache;
    Api api;
    Strings strings;
    JsonFiles files;
    std::optional<AssetPageTemplate> templateAssetPage; ///< Only when enabled.

    [[nodiscard]] ObservableModel Model(const std::map<std::string, ModelType>& schema) const;

    /// Unless it was enabled, a master only prints a warning, and the answer is null.
    MasterTab* newMasterTab(platform::Group& parent, MasterTabOptions options);
    MasterSide* newMasterSide(platform::Group& parent, MasterSideOptions options);
};

} // namespace app_framework
