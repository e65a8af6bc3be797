#pragma once

#include <optional>
#include <string>

#include "ui_framework/ui/caption.h"
#include "ui_framework/ui/look.h"

namespace ui_framework {

class Ui;

struct LoaderConfig {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<platform::Milliseconds> speed; ///< One full turn.
};

struct LoaderOptions {
    std::optional<Look> look;
    std::string tag; ///< For `ui.loader.remove`.
    LoaderConfig config;
    Caption icon;
    Caption label; ///< Drawn in the iOS look only.
};

/// A glyph that spins until it is removed. It blocks nothing by itself.
class Loader : public platform::Group {
public:
    using Options = LoaderOptions;

    Loader(platform::Placement placement, Ui& ui, Options options);

    /// Does nothing in the Android look, which has no label.
    void setLabel(std::string text);

private:
    void spin(platform::Node& icon, platform::Milliseconds turn);

    platform::Ref<platform::Text> label_;
};

} // namespace ui_framework
