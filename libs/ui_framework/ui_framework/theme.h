#pragma once

#include "ui_framework/config.h"
#include "ui_framework/css/colors.h"
#include "ui_framework/css/fonts.h"
#include "ui_framework/utils/screen.h"

namespace ui_framework {

/// Colours, fonts, settings and scaling as they stood at `Ui::init`. Widgets build their default styles from it, so
/// what an app changes afterwards does not reach them.
struct Theme {
    Theme(const platform::Platform& platform, const Colors& palette, const Fonts& faces, const Config& settings)
        : colors(palette), fonts(faces), config(settings), screen(platform, config)
    {
    }
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    const Colors colors;
    const Fonts fonts;
    const Config config;
    const Screen screen;
};

} // namespace ui_framework
