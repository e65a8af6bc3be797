#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/display/group.h"
#include "platform/display/shape.h"
#include "ui_framework/ui.h"

namespace fuvo {

class App;
class Screen;
struct Config;
struct File;

struct LoaderUse {
    std::string tag = "list_loader";
    bool locksInput = false; ///< Touches, the back key and navigation are refused while it turns.
    double yOffset = 0;      ///< From the middle of the screen, in design units.
};

/// The drawing half of a screen, on an empty ground. Most screens derive from `Page`, which adds the bars.
class View {
public:
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    /// A loader in the middle of the screen. Its lock ends with the screen at the latest, and a screen that has been
    /// left touches neither the loader nor the lock of the next.
    void showLoader();
    void hideLoader();

    /// Shows a picture large, above everything, until it is touched.
    void showImagePopup(const File& picture);

protected:
    explicit View(Screen& owner, LoaderUse loader = {});
    ~View() = default;

    Screen& screen;
    App& app;
    ui_framework::Ui& ui;
    const Config& config;
    platform::Group& content;
    platform::Group& bars;
    const double screenWidth;
    const double screenHeight;

    [[nodiscard]] double px(double units) const { return ui.screen.toPx(units); }
    /// The string table's text.
    [[nodiscard]] std::string text(std::string_view key) const;

    /// These two cover the screen and keep touches from whatever lies beneath.
    platform::Rect& addBackground(platform::Color color);
    platform::Shape& addBackgroundPicture(const std::string& fileName);

    /// The empty-state block, in the middle of the screen.
    ui_framework::NoData& addNotice(ui_framework::NoDataOptions options);

private:
    LoaderUse loaderUse_;
    platform::Ref<platform::Node> loader_;
};

} // namespace fuvo
