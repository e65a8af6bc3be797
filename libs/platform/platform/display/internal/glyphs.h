#pragma once

#include <QGlyphRun>
#include <QList>

namespace platform {

struct Glyphs {
    QList<QGlyphRun> runs;
};

} // namespace platform
