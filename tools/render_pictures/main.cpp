// Turns the SVG pictures of a folder into the bitmaps that the app ships, in three densities.
// "a/b.svg" gives "a/b.png", "a/b@2x.png" and "a/b@3x.png"; "c.jpg.svg" gives "c.jpg" and so on.

#include <algorithm>
#include <cstdio>
#include <span>

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int highestDensity = 3;
constexpr int smallestBackdrop = 320 * 640;
constexpr int jpegQuality = 92;
constexpr int quickPngQuality = 70;

QString bitmapName(const QString& svgName, int density)
{
    const QString name = svgName.chopped(4);
    const bool isJpeg = name.endsWith(".jpg");
    const QString densitySuffix = density == 1 ? QString{} : QString{"@%1x"}.arg(density);
    return isJpeg ? name.chopped(4) + densitySuffix + ".jpg" : name + densitySuffix + ".png";
}

/// A PNG that fills the screen takes longer to decode than the rest of the app takes to start. The app tells a format
/// by its content, so such a picture keeps its name and is stored as a JPEG.
bool isBackdrop(const QImage& image, QSize plainSize)
{
    const std::span pixels{reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb)};
    return plainSize.width() * plainSize.height() >= smallestBackdrop &&
           std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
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
    if (!QFileInfo{target}.dir().mkpath("."))
        return false;
    return isJpeg || isBackdrop(image, svg.defaultSize()) ? image.save(target, "JPEG", jpegQuality)
                                                          : image.save(target, "PNG", quickPngQuality);
}

bool isUpToDate(const QFileInfo& target, const QFileInfo& source)
{
    const QFileInfo program{QCoreApplication::applicationFilePath()};
    return target.exists() && target.lastModified() > std::max(source.lastModified(), program.lastModified());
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
