#pragma once

#include "platform/display/group.h"
#include "ui_framework/ui/press.h"
#include "ui_framework/ui/tile_options.h"

namespace ui_framework {

class Ui;

/// A TV's poster or video thumbnail, centred on its origin. With a callback it swallows every touch, active or not.
class Tile : public platform::Group {
public:
    using Options = TileOptions;

    Tile(platform::Placement placement, Ui& ui, Options options);

    [[nodiscard]] const TileConfig& config() const { return options_.config; }

    /// A tile that has a callback keeps it.
    void setTouchCallback(TouchCallback callback);
    void setIsActive(bool isOn);

private:
    void handleTouch(const platform::TouchEvent& event);

    Options options_;
    Press press_;
    platform::Handle touchListener_;
};

} // namespace ui_framework
