#pragma once

#include "ui_framework/ui/tile.h"

namespace ui_framework {

/// A panel with a picture at its top and texts below: the TV styles.
void drawVideoTile(Ui& ui, Tile& tile, const TileOptions& options);

/// A plain row with its title and, when that is active, its description: the phone styles.
void drawSettingsTile(Tile& tile, const TileOptions& options);

} // namespace ui_framework
