/*
 * Starts a simulated platform and a configured `Ui` on it, so that a test can draw, wait and read
 * results at once. `TestToolkit` depends on the order of its members: the platform comes first,
 * the stage, scene and overlay layer hang on it, and `ui` is built last. The constructor body then
 * adds colours, runs `init` and replaces fonts, overlays and print output. `ToolkitTest` joins
 * this to GoogleTest, which builds a fresh object for each test.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/testing/test_platform.h"
#include "ui_framework/ui.h"

namespace ui_framework {

/// An overlay layer without a director.
class FakeOverlays : public Overlays {
public:
    explicit FakeOverlays(platform::Group& parent) : layer(parent.add<platform::Group>()) {}

    void insertOverlay(platform::Node& overlay) override { layer.insert(overlay); }

    /// What the back key does.
    void closeTop()
    {
        // The last child is taken unasked, so the layer must hold at least one node.
        platform::Node* top = layer.children().back();
        if (auto* overlay = dynamic_cast<Overlay*>(top))
            overlay->close();
        else
            top->remove();
    }

    platform::Group& layer;
};

/// A test phone with the toolkit in the app's theme and every widget enabled. Draw into `scene`.
struct TestToolkit {
    explicit TestToolkit(platform::DeviceKind kind = platform::DeviceKind::android,
                         ScreenScale screenScale = ScreenScale::manual)
        : testPlatform(kind)
    {
        using enum Widget;
        using platform::Color;
        // Colours go in before `init`, because widget themes keep the palette of start-up and
        // `primaryColor` below names one of these.
        ui.addColor("red", Color::fromBytes(244, 67, 54));
        ui.addColor("green", Color::fromBytes(76, 175, 80));
        ui.addColor("gray", Color::fromBytes(189, 189, 189));
        ui.addColor("grayDarkExtra", Color::fromBytes(102, 102, 102));
        ui.addColor("primary", Color::fromBytes(255, 171, 26));
        ui.addColor("accent", Color::fromBytes(131, 99, 183));
        ui.init({
            .os = kind == platform::DeviceKind::tv ? std::optional{Os::androidtv} : std::nullopt,
            .screenScale = screenScale,
            .primaryColor = "accent",
            .enable = {scrollView, loader, noData, statusbar, row, tile, info, sideMenu, informationPopup, clock,
                       inputPopup, select, snackBar, alert},
            .plugins = {.utf8 = true},
        });
        // Widget themes keep the fonts they had at `init`, so these names reach only code that
        // reads `ui.fonts` itself.
        ui.fonts.light = "Quicksand-Light";
        ui.fonts.bold = "Quicksand-Bold";
        ui.fonts.regular = "Quicksand-Regular";
        ui.fonts.semi_bold = "Quicksand-SemiBold";
        ui.overlays = &overlays;
        // The lambda keeps `this`, so the object must stay at its address.
        ui.print.setOutput([this](std::string_view text, std::source_location) { printed.emplace_back(text); });
    }

    // Runs before the members are destroyed, so the nodes go while `ui` and `overlays` still
    // exist.
    ~TestToolkit() { stage.clear(); }

    [[nodiscard]] double px(double units) const { return ui.screen.toPx(units); }

    platform::TestPlatform testPlatform;
    platform::Driver& phone = testPlatform.driver();
    platform::Stage& stage = testPlatform.platform().stage;
    platform::Group& scene = stage.root().add<platform::Group>();
    FakeOverlays overlays{stage.root()};
    std::vector<std::string> printed;
    // Declared last and so destroyed first, before the platform it was built on.
    Ui ui{testPlatform.platform()};
};

/// The same as a fixture; a derived one passes a `DeviceKind` for another look.
class ToolkitTest : public testing::Test, public TestToolkit {
protected:
    using TestToolkit::TestToolkit;
};

} // namespace ui_framework
