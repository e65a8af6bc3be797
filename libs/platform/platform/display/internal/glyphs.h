#pragma once

#include <QByteArray>
#include <QGlyphRun>
#include <QList>

namespace platform {

struct Glyphs {
    QList<QGlyphRun> runs;
    int pixelSize = 0;
    QByteArray identity; ///< The same for texts that look the same.
};

} // namespace platform
