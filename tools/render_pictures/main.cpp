// Turns the SVG pictures of a folder into the bitmaps that the app ships, in three densities.
// "a/b.svg" gives "a/b.png", "a/b@2x.png" and "a/b@3x.png"; "c.jpg.svg" gives "c.jpg" and so on.

#include <cstdio>

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int highestDensity = 3;
constexpr int jpegQuality = 92;
constexpr int quickPngQuality = 70;

QString bitmapName(const QString& svgName, int density)
{
    const QString name = svgName.chopped(4);
    const bool isJpeg = name.endsWith(".jpg");
    const QString densitySuffix = density == 1 ? QString{} : QString{"@%1x"}.arg(density);
    return isJpeg ? name.chopped(4) + densitySuffix + ".jpg" : name + densitySuffix + ".png";
}

bool render(const QString& source, const QString& target, int density)
{
    QSvgRenderer svg{source};
    if (!svg.isValid())
        return false;

    const bool isJpeg = target.endsWith(".jpg");
    QImage image{svg.defaultSize() * density, QImage::Format_ARGB32_Premultiplied};
    image.fill(isJpeg ? Qt::white : Qt::transparent);
    QPainter painter{&image};
    svg.render(&painter);
    painter.end();
    return QFileInfo{target}.dir().mkpath(".") && image.save(target, nullptr, isJpeg ? jpegQuality : quickPngQuality);
}

bool isUpToDate(const QFileInfo& target, const QFileInfo& source)
{
    return target.exists() && target.lastModified() > source.lastModified();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("Usage: render-pictures SOURCE_FOLDER TARGET_FOLDER\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application{argc, argv};
    const QDir sources{QFile::decodeName(argv[1])};
    const QDir targets{QFile::decodeName(argv[2])};

    for (QDirIterator files{sources.path(), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories}; files.hasNext();) {
        const QString source = files.next();
        for (int density = 1; density <= highestDensity; ++density) {
            const QString target = targets.filePath(bitmapName(sources.relativeFilePath(source), density));
            if (!isUpToDate(QFileInfo{target}, QFileInfo{source}) && !render(source, target, density)) {
                std::fprintf(stderr, "render-pictures: cannot render %s\n", qPrintable(source));
                return 1;
            }
        }
    }
}
